#pragma once

#include "harness.h"
#include "mazepainter.h"
#include "trailchecker.h"

#include <functional>

// A fixture maze in the program's own state, as the end-point pass leaves it for the placing
// loop: palette begun (entries 1 to 8 background), the grid of the wall size, a perfect maze
// painted white on black, the start on the top-left cell and the finish on the bottom-right
// cell, the end-point colours shifted off the palette.
PaintedMaze setUpMaze(Form& f, int wall, unsigned seed);

// Moves the start (or the finish) onto the square of cell (i, j).
void placeStart(Form& f, const PaintedMaze& maze, int i, int j);
void placeFinish(Form& f, const PaintedMaze& maze, int i, int j);

// What the solve pass does before the solving loop: both squares painted (unless a search is
// due), the head and the walker on the start, "drawing2.bmp" saved, mode 3.
void setUpSolve(Form& f);

// The passage colours and the end-point colours, for the checker.
std::vector<Colour> mazeColours(const Form& f);
SolvedPicture solvedPicture(const Form& f, const QImage& before, const QImage& after);
// The cell graph of a picture, through the passages and the end points.
MazeGraph graphOf(const Form& f, const QImage& picture);
// How many pixels of an image have the colour c.
int pixelsOf(const QImage& image, Colour c);

// The main loop with the generator stood in for: once the maze pass runs the making loop, a
// fixture maze is painted and reported complete, as the generator leaves a finished maze.
void makeFixtureMaze(Harness& h, int wall = 10, unsigned seed = 4);
// The maze pass has started the making loop.
bool makingLoopRuns(Harness& h);
// In the drawing stage: a black picture (background) in a grey frame (border).
void drawPicture(Harness& h);
// From "Click to Begin" to the placing stage of a fixture maze.
void toPlacing(Harness& h, int wall = 10, unsigned seed = 4);

// Runs one of the program's loops directly, with the harness's script driving its event passes.
enum class LoopEnd
{
    Returned,
    ScriptDone,
    PassLimit,
    ProgramEnded
};
LoopEnd runDirect(Harness& h, const std::function<void()>& loop, long passLimit = 2'000'000);
