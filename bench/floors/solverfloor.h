#pragma once

#include "floorpixels.h"

#include <QImage>
#include <QString>
#include <limits>

class Form;

// The tight-loop floor of a solving pass: the computer's solve of a regular 2-d maze, a 3d-maze or
// a 3d-pipe-maze with short or long underpasses, or its search for the finish at the end of the
// longest path.
//
// It keeps what a pass needs: every pixel read, colour test and fill of the program's pass (the
// trail, the finish candidate, the start kept visible and the wall follower's step), in the same
// order, so that it makes the same passes and the same picture.
//
// It leaves out what a pass of the computer's solve does without need: the menus, the print
// status and the persistent-drawing switch refreshed on every pass, the event pass itself
// (counted, not run), the branches for a player, a changed option and an open prompt, the scan
// of the palette on every colour test (one table load instead), and the surface's second layer
// and changed-area bookkeeping. What is left is the work no faster program can skip: the floor.
class SolverFloor
{
public:
    // The solve the solve pass would start now on f: its picture, palette and fields.
    explicit SolverFloor(const Form& f);

    // Why this solve is outside what the floor reproduces; empty when it can stand for it.
    QString unsupported() const;

    // Solves, or tours for the finish; returns the passes, counted as the program's event passes
    // (a solve's last one is the first pass of the wait after it). The limit ends a walk that
    // would never end.
    long long run(long long passLimit = std::numeric_limits<long long>::max());
    QImage picture() const { return pixels.image(); }
    // Where the search put the finish.
    int finishX() const { return finishx1; }
    int finishY() const { return finishy1; }

private:
    void trailStep();
    void candidateTest();
    void bookkeeping();
    void walkerStep();
    void solvedSequence();
    void searchDone();

    // Underpasses, in solverfloor3d.cpp.
    bool leftSquareOpen() const;
    void islandLine(int cx, int cy, int lx, int ly);
    void firstnoxy();
    void jumpThroughTunnels(bool longTunnels);
    // The walker's whole state, watched for a tour that goes round for ever.
    struct WalkerState
    {
        int walkx, walky, movedx, movedy, cellx1, celly1, underpassstate;
        bool operator==(const WalkerState&) const = default;
    };
    WalkerState walkerState() const { return {walkx, walky, movedx, movedy, cellx1, celly1, underpassstate}; }
    void tourStep();

    bool passableAt(int x, int y) const { return classes.passable(pixels.point(x, y)); }
    int centreX(int x1) const { return x1 + cellw / 2 - 1; }
    int centreY(int y1) const { return y1 + cellh / 2 - 1; }
    void fillStart(Colour c) { pixels.fillbox(startx1, starty1, startx2, starty2, c); }
    Colour P(int x, int y) const { return pixels.point(x, y); }

    FloorPixels pixels;
    ColourClasses classes;
    QString why;

    int cellw = 0, cellh = 0;
    int startx1 = 0, starty1 = 0, startx2 = 0, starty2 = 0;
    int finishx1 = 0, finishy1 = 0, finishx2 = 0, finishy2 = 0;
    int cellx1 = 0, celly1 = 0, cellx2 = 0, celly2 = 0;
    int lastx1 = 0, lasty1 = 0, lastx2 = 0, lasty2 = 0;
    int walkx = 0, walky = 0, movedx = 0, movedy = 0, markx = 0, marky = 0;
    Colour mazecolor = 0, startcolor = 0, endcolor = 0, colorunderstart = 0, tempcolor = 0;
    int pathlength = 0, bestlength = 0, bestunderpasses = 0, starthits = 0;
    int endpointmode = 0, lastplaylevel = 0;
    bool searching = false, finishCounts = false;
    int mazetype = 0, shortunderpass = 1, underpassstate = 0, underpasses = 0;
    Colour firstMaze = 0;
    WalkerState tourKept{};
    long tourPower = 1, tourSteps = 0;
    bool tourRepeated = false;
};
