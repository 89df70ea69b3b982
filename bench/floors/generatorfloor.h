#pragma once

#include "floorpixels.h"

#include <QImage>
#include <QString>
#include <array>
#include <limits>
#include <random>
#include <vector>

class Form;

// The tight-loop floor of a generator turn: the computer making a regular 2-d maze, a 3d-maze or
// a 3d-pipe-maze with short or long underpasses.
//
// It keeps what a turn needs: every pixel read, colour test and fill of the program's turn, in
// the same order, and the random draws of the same engine and distribution, so that it makes the
// same turns and the same picture.
//
// It leaves out what a turn of the computer's run does without need, or only for a user who is
// not there: the status and menus looked at on every turn, the window minimising and the
// persistent-drawing switch, the event pass itself (counted, not run), the branches for a
// steered head, an open prompt or panel and the pattern editor, the pattern file reopened by
// name (its items are read once into codes of each direction), the item kept as text, the
// palette's colour classes looked up (one load from a table of every colour instead), the
// window's fields kept as the program keeps them, and the surface's second layer and
// changed-area bookkeeping. What is left is the work no faster program can skip: the floor.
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
    bool joinable3d(int sx, int sy);

    // The moves of 3d-mazes and 3d-pipe-mazes, in generatorfloor3d.cpp.
    void pipeRecolour();
    bool pipeWanderTest(Stage& next);
    void notrapPipe();
    bool flankClosed(int k) const;
    Stage maze3dmove();
    void hemmedIn();
    bool freeAhead(int k) const;
    void declaremmb();
    void nocrosses(int x1, int y1, int x2, int y2, int ex, int ey);
    void findunderpasses();
    bool grownAll(int x1, int y1, int x2, int y2, int m, bool passageToo) const;
    void drawTunnel(int landing);
    void sideLine(int k, int sx, int sy);
    void stepHead(int k)
    {
        cellx1 += k * movedx;
        cellx2 += k * movedx;
        celly1 += k * movedy;
        celly2 += k * movedy;
    }
    void resumePattern()
    {
        patuse = 0;
        patdir = movecode;
        backok = 1;
        patresume = 2;
    }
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
    bool isFree(Colour c) const
    {
        return (classes.of(c) & (ColourClasses::Background | ColourClasses::Maze)) == ColourClasses::Background;
    }
    Colour P(int x, int y) const { return pixels.point(x, y); }
    bool passage(int x, int y) const { return isMaze(P(x, y)); }
    bool freeGround(int x, int y) const { return isFree(P(x, y)); }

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
    // 3-d mazes: the kind and its settings, the watched step, and the move's look-ahead.
    int mazetype = 0, shortunderpass = 1, difficulty = 0, pathsize = 0;
    int upwatch = 0, upwatchcount = 0, markx = 0, marky = 0;
    int underpassok = 0, stepopen = 0, alongside = 0, sidecontacts = 0;
    int ahead2 = 0, ahead1 = 0; // what lies two and one steps ahead: 1 passage, 0 free, 3 neither
    int scanx1 = 0, scany1 = 0, scanx2 = 0, scany2 = 0;
    Colour lastmazecolor = 0;
    long long turns = 0, turnLimit = 0;
};
