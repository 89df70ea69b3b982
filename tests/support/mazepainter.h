#pragma once

#include "surface/surface.h"

#include <QStringList>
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

// A small maze drawn from a text map, one text line per row of cells and one below it for the
// gaps down: "#" a passage square, "." free ground, "X" a border cell; between two cells "-"
// joins them, "<" or ">" is a side line in the gap beside the left or right square; below a
// cell "|" joins it to the cell under it, "^" or "v" is a side line beside the upper or lower
// square. Cell (i, j) has its square at (wall + 1 + i * wall, wall + 1 + j * wall); the map's
// rectangle is painted in the free colour first, the rest of the surface in the border colour.
struct MapColours
{
    Colour free, passage, border;
};
void paintMap(Surface& surface, int wall, const QStringList& map, const MapColours& colours);
