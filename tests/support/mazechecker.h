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

    bool ok() const { return faults.isEmpty(); }
    QString describe() const;
};

// Judges a finished regular 2-d maze from its picture and the picture it grew on, both of the
// same size, by the pixels alone: the cell grid is found from the passage itself.
MazeReport checkRegularMaze(const QImage& base, const QImage& finished, int wallSize, const MazeColours& colours);
