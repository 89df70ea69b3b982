#pragma once

#include <QStringList>
#include <functional>
#include <vector>

// The tunnels of a 3-d or pipe maze as a reader sees them in the picture, on a grid of squares
// one wall size apart. A tunnel mouth is a square on the maze, walled across the tunnel, whose
// neighbour ahead is on the maze but not joined to it. From the mouth the tunnel runs under the
// squares that are open across it (the crossed paths) and comes up on the first square walled
// across whose near end is walled and far end open; a square walled at both ends asks for one
// more such square first, unless the count would end there (an island between two tunnels).
struct TunnelGrid
{
    int cols = 0, rows = 0;
    std::function<bool(int i, int j)> onMaze;
    // A corridor joins (i, j) and its right neighbour (across) or the one below it.
    std::function<bool(int i, int j, bool across)> joined;
};

struct Tunnel
{
    int from, to; // cells j * cols + i: the mouth and the landing square
    int dx, dy;   // the direction from the mouth
    int crossed;  // squares passed under
};

// Every tunnel read from every mouth, each once from each end. Faults name the mouths whose
// tunnel passes under nothing, runs off the maze or the picture, or does not lead back.
std::vector<Tunnel> readTunnels(const TunnelGrid& grid, QStringList* faults);
