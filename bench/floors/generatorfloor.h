#pragma once

#include "floorpixels.h"

#include <QImage>
#include <QString>
#include <array>
#include <limits>
#include <random>
#include <vector>

class Form;

// The tight-loop floor of a generator turn: the computer making a regular 2-d maze.
//
// It keeps what a turn needs: every pixel read, colour test and fill of the program's turn, in
// the same order, and the random draws of the same engine and distribution, so that it makes the
// same turns and the same picture.
//
// It leaves out what a turn of the computer's run does without need, or only for a user who is
// not there: the status and menus refreshed on every turn, the window minimising and the
// persistent-drawing switch, the event pass itself (counted, not run), the branches for a
// steered head, an open prompt or panel and the pattern editor, the pattern file read as text
// (its items are read once into codes), the item kept as text, the scan of the palette on every
// colour test (one table load instead), and the surface's second layer and changed-area
// bookkeeping. What is left is the work no faster program can skip: the floor.
class GeneratorFloor
{
public:
    // The run the maze pass would start now on f: its picture, palette, fields and pattern files
    // in the working directory, with the random engine seeded with seed.
    GeneratorFloor(const Form& f, unsigned seed);

    // Why this run is outside what the floor reproduces; empty when it can stand for it.
    QString unsupported() const;

    // Makes the maze; returns its turns, counted as the program's event passes. Like the user
    // stopping it, the limit ends a run that would never complete.
    long long run(long long turnLimit = std::numeric_limits<long long>::max());
    QImage picture() const { return pixels.image(); }

private:
    enum class Stage
    {
        Menus,
        WindowAndFinish,
        Painting,
        Direction,
        RandomCode,
        Sample,
        Move
    };

    void setUp(const Form& f);
    bool windowAndFinish();
    void painting();
    bool sampleAndEvents();
    void checks();
    Stage readAndMove();
    void chooseDirection();
    void randomCode();
    Stage readPattern();
    int readPatternItem();
    void hop();
    bool freeSquare(int x1, int y1, int x2, int y2) const;
    Stage move2d();
    void notrap1();
    void finishmaking();
    void mixcolors();
    void mixcolors2();
    void choose(Colour start, Colour S, Colour L, Colour R, Colour U, Colour D, Colour NL, Colour NR, Colour NU,
                Colour ND);
    void takeUpColour();
    void deadEndRecord();
    int randomDirection() { return int(4 * unit(engine)) + 1; }

    bool headMoved() const { return cellx1 != lastx1 || celly1 != lasty1; }
    void paintHead(Colour c) { pixels.fillbox(cellx1, celly1, cellx2, celly2, c); }
    void paintLast(Colour c) { pixels.fillbox(lastx1, lasty1, lastx2, lasty2, c); }
    void paintCorridor()
    {
        pixels.fillbox(lastx1, lasty1, cellx2, celly2, mazecolor);
        pixels.fillbox(cellx1, celly1, lastx2, lasty2, mazecolor);
    }
    bool isMaze(Colour c) const { return classes.maze(c); }
    bool isBackground(Colour c) const { return classes.background(c); }
    bool isBorder(Colour c) const { return classes.border(c); }
    Colour P(int x, int y) const { return pixels.point(x, y); }

    FloorPixels pixels;
    ColourClasses classes;
    std::mt19937 engine;
    std::uniform_real_distribution<double> unit{0.0, 1.0};
    QString why;

    // The pattern of each direction 1 to 4 as codes; the one open and the next item to read.
    std::array<std::vector<int>, 5> patternCodes;
    int openPattern = 0;
    size_t patternPosition = 0;

    std::array<Colour, 17> mazeOfEntry{};
    int cellw = 0, cellh = 0, stepx = 0, stepy = 0, drawwidth = 0, drawheight = 0;
    int startx1 = 0, starty1 = 0, finishx1 = 0, finishy1 = 0;
    int genx1 = 0, geny1 = 0, genx2 = 0, geny2 = 0;
    int cellx1 = 0, celly1 = 0, cellx2 = 0, celly2 = 0;
    int lastx1 = 0, lasty1 = 0, lastx2 = 0, lasty2 = 0;
    int deadx1 = 0, deady1 = 0, deadx2 = 0, deady2 = 0, deadfound = 0;
    Colour mazecolor = 0, undercolor = 0, regioncolor = 0, newcellcolor = 0, cursorcolor = 0, color1 = 0;
    int regionfound = 0, hitflag = 0;
    int backok = 0, lastbackok = 0, stoptofinish = 0;
    int scanx = 0, scany = 0, edgex = 0, edgey = 0;
    int movecode = 0, lastmovecode = 0, movedx = 0, movedy = 0;
    int patuse = 0, patdir = 0, patresume = 0, patbreak = 0;
    long long turns = 0, turnLimit = 0;
};
