#pragma once

#include "colour.h"
#include "colourclasses.h"
#include "direction.h"
#include "square.h"
#include "var.h"

#include <QString>
#include <array>

// The stages held in mode (and in the fields that remember one: prevmode, savemode, patreqmode...).
// A drawing file stores these numbers.
namespace Mode {
inline constexpr int LeavingForTitle = -6;
inline constexpr int Title = -5;
inline constexpr int PatternRedraw = -2; // the pattern editor asked to draw its canvas again
inline constexpr int PatternEditor = -1;
inline constexpr int Drawing = 0;
inline constexpr int Making = 1;
inline constexpr int EndPoints = 2; // the maze is finished and its end points are being placed
inline constexpr int Solving = 3;
inline constexpr int Solved = 4;
} // namespace Mode

// The maze kinds held in mazetype, as a drawing file stores them.
namespace MazeType {
inline constexpr int Regular = 0; // a 2-d maze
inline constexpr int Pipe3d = 1;  // the cell pitch is twice the wall size
inline constexpr int Maze3d = 2;  // passages may run under others
} // namespace MazeType

// The move codes held in movecode, as a pattern file stores them.
namespace MoveCode {
inline constexpr int None = 0; // no move chosen yet
inline constexpr int Left = int(Direction::Left);
inline constexpr int Right = int(Direction::Right);
inline constexpr int Up = int(Direction::Up);
inline constexpr int Down = int(Direction::Down);
inline constexpr int BackAcross = 5; // allows moving back across the maze or the pattern
} // namespace MoveCode

// Every window-level field of the program, flat, under its own name. A field never written
// reads as 0 (text as ""). Untyped numbers are Var, so a drawing file can tell "never written"
// from 0; fields the program gives a type keep it (16-bit: short; 32-bit: int).
struct State
{
    // Stage and guards
    Var mode, clicklock, panelwait, promptopen, stopmaking;
    Var prevmode, makestage, savemode, patreqmode, createmode, rndsavemode;

    // Shell: scratch results shared by cell tests
    Var hitflag, tempcolor;

    // Shell: squares and grid
    Var cellx1, celly1, cellx2, celly2;
    Var lastx1, lasty1, lastx2, lasty2;
    Var maxx, maxy;
    Var savex1, savey1, savex2, savey2, savecolor;
    Var drawnbefore, nopipe;
    Var resumex1, resumey1, resumex2, resumey2, resumebackok;

    // Shell: title, auto-minimize, panels
    Var slide;
    Var automin, minimized;
    short nrefreshvis = 0;
    Var nrefreshshow;

    // Shell: printing
    Var printkind, printtotal, printcount, printrequest, saveprintrequest;
    Var printautoredraw, printnotrail, mazeprinted;
    short printplaylevel = 0;

    // Shell: colours of the picture and the end points
    Var backextra, savemazecolor;
    int startcolor = 0;
    Var endcolor, laststartcolor, lastendcolor;
    Var savecolorunderstart, savecolorunderfinish, savecolorunderstartnew, savecolorunderfinishnew;
    Var placedbefore;

    // Drawing editor
    Var cellw, cellh, stepx, stepy;
    Var spanx, spany, drawwidth, drawheight, gridcx, gridcy, ncols, nrows;
    Var mirrorx1, mirrory1, mirrorx2, mirrory2;
    Var lastmirrorx1, lastmirrory1, lastmirrorx2, lastmirrory2;
    Var nostroke;
    short drawinit = 0;
    Var drawoff, symmetry, newdrawing;
    Var drawcolor, backcolor, bordercolor;

    // Maze generator
    Var mazecolor;
    int cursorcolor = 0;
    int newcellcolor = 0;
    Var undercolor, regioncolor, regionfound, lastmazecolor;
    Var creator, stoptofinish, backok, lastbackok;
    Var genx1, geny1, genx2, geny2;
    Var deadx1, deady1, deadx2, deady2, deadfound;
    Var savedeadx1, savedeady1, savedeadx2, savedeady2;
    Var edgex, edgey, scanx, scany;
    Var movecode, lastmovecode, movedx, movedy;
    Var patuse, patdir, patresume, patbreak;
    QString patcode;
    Var upwatch, upwatchcount, markx, marky;
    Var lastpromptopen, lastcreator, saveimported, returning;
    Var resumemaze, keeppicture, mazepart;
    Var rndsavecellw, rndsavestepx;

    // End points, solving and play
    Var startx1, starty1, startx2, starty2;
    Var finishx1, finishy1, finishx2, finishy2;
    Var pipestartx1, pipestarty1, pipestartx2, pipestarty2;
    Var pipefinishx1, pipefinishy1, pipefinishx2, pipefinishy2;
    Var lastfinishx1, lastfinishy1, lastfinishx2;
    short lastfinishy2 = 0;
    Var savefinishx1, savefinishy1, savefinishx2, savefinishy2;
    Var colorunderstart, colorunderfinish, colorunderstartnew, colorunderfinishnew;
    short redrawstart = 0, redrawfinish = 0;
    Var redrawends, recordfinish;
    Var endpointmode, solveendpointmode, finishfound;
    Var playlevel, userplaylevel, solveplaylevel, lastplaylevel;
    short notrail = 0;
    Var solvenotrail;
    Var walkx, walky;
    Var pathlength, bestlength, bestunderpasses, starthits;
    Var lastcx, lastcy;

    // 3-d mazes and underpasses
    Var mazetype, difficulty, pathsize, shortunderpass;
    short underpassok = 0, underpasses = 0;
    Var underpassstate, underpasscells, sidehits, sidecontacts, stepopen, alongside;
    Var scanx1, scany1, scanx2, scany2, scanedgex, scanedgey;
    Var pathminusx, pathplusy, pathminusy;

    // Direction patterns
    Var patedit, lastpatedit, patlive, patreplayed;
    short savebackok = 0;
    Var savedifficulty;
    Var savecellx1, savecelly1, savecellx2, savecelly2;
    Var savelastx1, savelasty1, savelastx2, savelasty2;
    Var savemirrorx1, savemirrory1, savemirrorx2, savemirrory2;
    Var savecellw, savecellh, savestepx, savestepy;
    Var savemaxx, savemaxy, savegridcx, savegridcy;
    Var rndrun, rndcount, rndmax, saverndmax, rndany, rndback, rndpatmode;
    Var rndleft, rndright, rndup, rnddown;
    bool editautoredraw = false, patfileautoredraw = false;
    Var savedrawoff;
    QString patsetname;

    // Colour palette: entry k is 1..16. A colour, background, border or maze slot is written
    // through a handle that builds the colour classes again, so every test after it sees the new
    // palette.
    class ColourSlot;
    class MazeSlot;
    ColourSlot color(int k);
    ColourSlot back(int k);
    ColourSlot border(int k);
    MazeSlot maze(int k);
    int color(int k) const { return colors[size_t(k - 1)]; }
    int back(int k) const { return backs[size_t(k - 1)]; }
    int border(int k) const { return borders[size_t(k - 1)]; }
    const Var& maze(int k) const { return mazes[size_t(k - 1)]; }
    // The head the user steers: a shade off the first palette colour, which no drawing uses.
    Colour headcolour() const { return color(1) + 3; }
    Var individualmaze, mazepick, pickcolor, colorarmed, colorsetup;

    // Drawing files
    Var imported, namepos;
    QString drawingname;

    State() { paletteChanged(); }

    // The squares kept in four fields each, as one, named for their fields: cell() is cellx1,
    // celly1, cellx2, celly2.
    SquareFields cell() { return {cellx1, celly1, cellx2, celly2}; }
    SquareFields last() { return {lastx1, lasty1, lastx2, lasty2}; }
    SquareFields save() { return {savex1, savey1, savex2, savey2}; }
    SquareFields resume() { return {resumex1, resumey1, resumex2, resumey2}; }
    SquareFields mirror() { return {mirrorx1, mirrory1, mirrorx2, mirrory2}; }
    SquareFields lastMirror() { return {lastmirrorx1, lastmirrory1, lastmirrorx2, lastmirrory2}; }
    SquareFields gen() { return {genx1, geny1, genx2, geny2}; }
    SquareFields dead() { return {deadx1, deady1, deadx2, deady2}; }
    SquareFields saveDead() { return {savedeadx1, savedeady1, savedeadx2, savedeady2}; }
    SquareFields start() { return {startx1, starty1, startx2, starty2}; }
    SquareFields finish() { return {finishx1, finishy1, finishx2, finishy2}; }
    SquareFields pipeStart() { return {pipestartx1, pipestarty1, pipestartx2, pipestarty2}; }
    SquareFields pipeFinish() { return {pipefinishx1, pipefinishy1, pipefinishx2, pipefinishy2}; }
    SquareFields saveFinish() { return {savefinishx1, savefinishy1, savefinishx2, savefinishy2}; }
    SquareFields scan() { return {scanx1, scany1, scanx2, scany2}; }
    // The finish as last drawn: lastfinishy2 is 16-bit, so the square is read and written whole.
    Square lastFinish() const { return {lastfinishx1, lastfinishy1, lastfinishx2, lastfinishy2}; }
    void setLastFinish(const Square& q)
    {
        lastfinishx1 = q.x1;
        lastfinishy1 = q.y1;
        lastfinishx2 = q.x2;
        lastfinishy2 = short(q.y2);
    }

    // Colour classes of a pixel colour.
    bool isBackground(Colour c) const { return (classes.of(c) & ColourClassTable::Background) || c == int(backextra); }
    bool isBorder(Colour c) const { return classes.of(c) & ColourClassTable::Border; }
    bool isMaze(Colour c) const { return classes.of(c) & ColourClassTable::Maze; }
    // The first palette entry k whose colour is c; 0 when there is none.
    int paletteEntry(Colour c) const { return classes.entry(c); }
    // The classes of c as a mask of ColourClassTable's values, the extra background included:
    // one lookup for a test that asks about more than one class.
    uint8_t classesOf(Colour c) const
    {
        return classes.of(c) | (c == int(backextra) ? ColourClassTable::Background : 0);
    }
    // Background that no passage holds: ground a maze may still take.
    bool isFreeGround(Colour c) const
    {
        return (classesOf(c) & (ColourClassTable::Background | ColourClassTable::Maze)) == ColourClassTable::Background;
    }

private:
    void paletteChanged();
    std::array<int, 16> colors{}, backs{}, borders{};
    std::array<Var, 16> mazes{};
    ColourClassTable classes;
};

// A colour, background or border slot, written through State.
class State::ColourSlot
{
public:
    ColourSlot(int& slot, State& owner) : v(slot), s(owner) {}
    operator int() const { return v; }
    ColourSlot& operator=(int c)
    {
        // The palette upkeep of every drawing turn writes every slot again.
        if (c != v) {
            v = c;
            s.paletteChanged();
        }
        return *this;
    }
    ColourSlot& operator=(const ColourSlot& o) { return *this = int(o); }

private:
    int& v;
    State& s;
};

// A maze slot, written through State. It reads as a copy of the Var it holds, so a read keeps a
// fraction and the difference between never written and 0.
class State::MazeSlot : public Var
{
public:
    MazeSlot(Var& slot, State& owner) : Var(slot), v(slot), s(owner) {}
    template <class T> MazeSlot& operator=(T value)
    {
        const int before = int(v);
        v = value;
        Var::operator=(v);
        if (int(v) != before)
            s.paletteChanged();
        return *this;
    }
    MazeSlot& operator=(const MazeSlot& o) { return *this = static_cast<const Var&>(o); }
    void clear() { *this = Var(); }
    // Only whole writes reach the slot.
    MazeSlot& operator+=(int) = delete;
    MazeSlot& operator-=(int) = delete;
    MazeSlot& operator++() = delete;
    MazeSlot& operator--() = delete;

private:
    Var& v;
    State& s;
};

inline State::ColourSlot State::color(int k)
{
    return {colors[size_t(k - 1)], *this};
}
inline State::ColourSlot State::back(int k)
{
    return {backs[size_t(k - 1)], *this};
}
inline State::ColourSlot State::border(int k)
{
    return {borders[size_t(k - 1)], *this};
}
inline State::MazeSlot State::maze(int k)
{
    return {mazes[size_t(k - 1)], *this};
}
