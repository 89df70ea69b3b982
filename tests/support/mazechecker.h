#pragma once

#include "surface/colour.h"

#include <QImage>
#include <QStringList>
#include <vector>

class Form;

// The colour classes a maze is judged by: the colours it may grow on and the passage colours.
struct MazeColours
{
    std::vector<Colour> background;
    std::vector<Colour> maze;

    // The classes the program holds now (its slot lists and maze colours).
    static MazeColours of(const Form& f);
};

// What the checker found. A correct regular maze has no faults, one tree per region the head
// reached, and no free cell left.
struct MazeReport
{
    QStringList faults;
    int cells = 0;     // cells whose square is passage
    int corridors = 0; // gaps between two such cells that are passage
    int trees = 0;     // connected groups of cells and corridors
    int regions = 0;   // regions of the picture that hold a part of the maze
    int tunnels = 0;   // underpasses, each counted once

    bool ok() const { return faults.isEmpty(); }
    QString describe() const;
};

// Judges a finished regular 2-d maze from its picture and the picture it grew on, both of the
// same size, by the pixels alone: the cell grid is found from the passage itself.
MazeReport checkRegularMaze(const QImage& base, const QImage& finished, int wallSize, const MazeColours& colours);

enum class TunnelKind
{
    ThreeD, // 3d-maze: every square of the grid is a cell
    Pipe,   // 3d-pipe-maze: cells two wall sizes apart, joined through the square between them
};
// Judges a finished 3d-maze or 3d-pipe-maze the same way, with its underpasses: painted gaps join
// squares into a forest, every tunnel read from its mouth passes under crossed squares to a
// landing and leads back, and corridors and tunnels together make one tree per region. Long
// underpasses may paint the one gap line beside a square. A 3d-maze may leave cells free that no
// side can join; a pipe maze leaves no pipe cell free.
MazeReport checkTunnelMaze(const QImage& base, const QImage& finished, int wallSize, TunnelKind kind, bool longTunnels,
                           const MazeColours& colours);
