/*
 * Maps a maze kind to the window caption shown while its picture is drawn or its maze is made, by
 * indexing one of two fixed three-entry tables; a kind outside the range gives an empty text.
 */
#include "app.h"

#include "surface/state.h"

namespace {

// By maze kind: 0 regular, 1 3d-pipe, 2 3d.
const char* const drawingCaptions[] = {"The Orvendel-(drawing picture for 'Regular mazes')",
                                       "The Orvendel-(drawing picture for '3d-pipe-mazes')",
                                       "The Orvendel-(drawing picture for '3d-mazes')"};
const char* const makingCaptions[] = {"The Orvendel-(creating 2d-maze)", "The Orvendel-(creating 3d-pipe-maze)",
                                      "The Orvendel-(creating 3d-maze)"};

QString byKind(const char* const (&captions)[3], int mazetype)
{
    // The index is mazetype itself, so the table order must match the kind numbers given above the
    // tables.
    return mazetype >= MazeType::Regular && mazetype <= MazeType::Maze3d ? QString::fromLatin1(captions[mazetype])
                                                                         : QString();
}

} // namespace

QString App::drawingCaption(int mazetype)
{
    return byKind(drawingCaptions, mazetype);
}

QString App::makingCaption(int mazetype)
{
    return byKind(makingCaptions, mazetype);
}
