#pragma once

#include "surface/surface.h"

#include <utility>
#include <vector>

// A perfect regular maze painted as the program paints one: the whole surface in a background
// colour, every cell of the grid carved as its square inset one pixel, and the two-pixel gap
// between joined squares filled. The tree is a seeded depth-first walk, so one seed gives one
// maze. Grid columns lie at x = wall + i * wall while they fit as the program fits them.
struct PaintedMaze
{
    int wall = 0;
    int cols = 0, rows = 0;
    // The top-left corner of the square of cell (i, j).
    int x1(int i) const { return wall + i * wall + 1; }
    int y1(int j) const { return wall + j * wall + 1; }
    // Joined neighbours, as pairs of cell numbers j * cols + i.
    std::vector<std::pair<int, int>> passages;
};

PaintedMaze paintMaze(Surface& surface, int wall, unsigned seed, Colour background, Colour passage);
