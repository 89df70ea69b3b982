#include "app.h"

#include "surface/form.h"

// Stand-in for the maze pass: the base picture back, the head on the start, then the generator.
void App::mazepass()
{
    panelWait();
    // A print batch whose count is reached ends before the next maze is made.
    if (f.printcount >= f.printtotal)
        f.printkind = 0;
    f.mode = 1;
    f.surface.setPersistent(true);
    if (f.resumemaze != 1 && f.keeppicture != 1)
        f.pasteSnapshot(QStringLiteral("drawing1b.bmp"));
    f.resumemaze = 0;
    f.generator.makemaze();
    f.prevmode = 1;
}

// A finished maze is kept for "Go back to Maze".
void App::aftermaking()
{
    f.saveSnapshot(QStringLiteral("drawing3.bmp"));
}
