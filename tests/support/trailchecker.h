#pragma once

#include "surface/colour.h"

#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>
#include <vector>

// How a maze's paths pass under one another: not at all, or through short or long underpasses
// (long ones fill the gap pixel beside the square at each end).
enum class Tunnels
{
    None,
    Short,
    Long
};

// The cells of a maze read back from a picture alone: a cell is on the maze when its square's
// corner is passable, two neighbours are joined when both gap pixels between their squares are
// passable, and in a 3-d maze two cells are joined by an underpass read from the pixels.
// Squares lie at x1 = wall + 1 + i * wall, as the program grids them.
class MazeGraph
{
public:
    MazeGraph(const QImage& picture, int wall, std::vector<Colour> passable, Tunnels tunnels = Tunnels::None);

    int cellAt(QPoint corner) const; // -1 when the corner is off the grid or off the maze
    QPoint corner(int cell) const;
    QPoint centre(int cell) const;
    bool joined(int a, int b) const;
    // The cell an underpass from the cell leads to in the direction (dx, dy); -1 when none.
    int tunnelEnd(int cell, int dx, int dy) const;
    std::vector<int> neighbours(int cell) const;
    // Path distances from a cell through joined cells; -1 where unreachable.
    std::vector<int> distances(int from) const;
    // The cells from one to the other, both included; empty when unreachable.
    std::vector<int> path(int from, int to) const;
    // The part of the maze reachable from the cell has no loop.
    bool isTree(int from) const;

    bool passableAt(int x, int y) const;

private:
    QImage picture;
    int wall, cols, rows;
    std::vector<Colour> passable;
    std::vector<char> onMaze;
    struct TunnelEnd
    {
        int from, to, dx, dy;
    };
    std::vector<TunnelEnd> tunnels;
};

struct SolvedPicture
{
    int wall = 10;
    QImage before; // the maze with its start and finish, before the solve
    QImage after;  // the picture when the maze is solved
    std::vector<Colour> mazeColours;
    Tunnels tunnels = Tunnels::None;
    Colour trail = 0;  // the start colour: start square and trail
    Colour finish = 0; // the finish colour
    QPoint startCorner, finishCorner;
};

// The trail lies only on passage, joins the start to the finish through joined cells, and on a
// maze without loops is exactly the unique path between them. Through an underpass it runs from
// the centre of the cell at each end to the tunnel's side of that cell (into the gap pixel with
// long underpasses); within the cells of the path it may run on to their edges.
testing::AssertionResult trailSolvesMaze(const SolvedPicture& solved);

// The finish lies at the greatest path distance from the start.
testing::AssertionResult finishIsFarthest(const QImage& maze, int wall, const std::vector<Colour>& passable,
                                          QPoint startCorner, QPoint finishCorner);
