#pragma once

#include "surface/colour.h"
#include "surface/controls.h"

class Form;

// The maze generator and the maze commands.
class Generator
{
public:
    explicit Generator(Form& form) : f(form) {}
    void connect();

    // Where the next turn of the loop starts: at one of its stages, or at the random code that a
    // rejected random code comes back to. The pattern read answers Move when the move goes on.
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

    // The generator loop; returns when mode is 2, 0 or -6, or stopmaking is 1.
    void makemaze();

    // Cell tests and the maze colour, also used by the other stages.
    void notrap1();
    // A carving head of a 3-d or pipe maze hemmed in on three sides turns wanderer; a wandering
    // pipe head before free ground carves again.
    void hemmedIn();
    Stage pipeWanderTest(bool& moveOn);
    void finishmaking();
    void mixcolors();
    void mixcolors2();
    void declaremenus1();
    // The user takes over the head: inside a corridor it wanders over the maze.
    void wanderInCorridor();
    // The head back on the generation square, where a run starts and a branch that met the
    // finish starts again.
    void headToGenerationSquare();
    // The completion scan starts again at the first cell.
    void scanRestart();

    // Maze commands
    void ugenerate_Click();     // "(1)-User creates maze"
    void cgenerate_Click();     // "(2)-Computer creates maze"
    void gofinish_Click();      // "Fill entire drawing with maze"
    void stopfinish_Click();    // "Make maze only until start and finish are reached"
    void backtodrawing_Click(); // "Go back to Drawing"
    void newmaze_Click();       // "New maze "
    void nrefresh_Click();      // "New maze and refresh picture"
    void backtomaze_Click();    // "Go back to Maze"
    void mpdrawing_Click();     // "Make current maze part of every maze"
    void rmazes_Click();        // "regular 2-d mazes"
    void createreg_Click();     // "Create regular 2-d mazes inside drawing"

    // Shared blocks of the maze commands, which the maze-kind commands of 3-d mazes use too.
    void restartOnDrawing();
    void finishRestore();
    void persistentSwitch();
    void randomPatterns(bool onlyWhileMaking);
    void headMark();
    // A new blank drawing for the maze kind in mazetype: the whole surface in the window's colour,
    // the cursor on the first cell, no start or finish, the user creating, the pen on.
    void blankDrawing();
    // A window in a maze colour, or with groundToo in a background colour, takes the first border
    // slot that holds a real colour and no maze colour; with none the window keeps its colour.
    void freeWindowColour(bool groundToo);
    // A maze of another kind starts again on the accepted drawing: the end of every conversion.
    void restartConverted();
    // Leaving the pipe kind: its end squares are kept for the way back.
    void keepPipeEnds();

private:
    // Set-up of a run and reset of the pattern reader.
    void makemaze2();
    void makemaze1();

    // The stages of a turn; those that can end making return false when they do.
    bool windowAndFinish();
    void painting();
    bool sampleAndEvents();
    bool checks();
    Stage readAndMove();

    // Direction choice, pattern reading and the move code.
    void chooseDirection();
    void randomCode();
    Stage readPattern();
    void suspendPattern();
    void resumePattern();
    void openPattern();
    int nextPatternCode();

    // Moves of a regular 2-d maze.
    void hop();
    Stage move2d();
    // Moves of 3-d and pipe mazes.
    void pipeRecolour();
    Stage maze3dmove();
    inline void stepHead(int k);
    bool freeAhead(int k) const;
    // The underpass drawing, short or long, up to the landing square landing steps ahead.
    void drawTunnel(int landing);
    void sideLine(int k, int sx, int sy);

    // The completion scan's test of the cell at (sx, sy), without touching the scan: free ground,
    // and in a 3-d maze one a side can join.
    bool keepsMazeOpen(int sx, int sy) const;
    bool scannedFree(int sx, int sy) const;
    bool joinable(int sx, int sy, bool throughFinish) const;
    // The finish sends the head back to the generation square until the ground behind it is all
    // that is left; from then on the head goes on through it, while it stays where it was.
    bool finishOpen() const;
    void openTheFinish();
    bool nextToFinish(int sx, int sy) const;
    bool groundOnlyBeyondFinish() const;
    // Whether the coming turns only repeat this one until the user acts.
    bool waitsForUser() const;

    // Small helpers shared by the turn; the inline ones are in turnhelpers.h.
    void takeUpColour();
    void deadEndRecord();
    void leave();
    inline bool headMoved() const;
    inline bool freeSquare(int x1, int y1, int x2, int y2) const;
    inline void paintSquare(int x1, int y1, int x2, int y2, Colour c);
    inline void paintHead(Colour c);
    inline void paintLast(Colour c);
    inline void paintCorridor();
    inline int randomDirection();

    // Shared blocks of the maze commands.
    void underpassLength();
    void endpointOption();

    // The menus of a turn, and the generator's own items of them, set only when they could change.
    MenuUpdate<8> turnMenus;
    MenuUpdate<1> makingMenus;

    // The cell that last restarted the completion scan: while it stays free, no turn can complete
    // the maze.
    struct Cell
    {
        int x = 0, y = 0;
    };
    Cell openCell;
    bool openCellKnown = false;
    struct
    {
        bool open = false;
        int x = 0, y = 0;
    } openFinish;
    // A 3-d maze's scan pass met free ground that only the finish joins.
    bool groundBeyondFinish = false;
    // What the open pattern has given: a code yet, and its end item (nothing behind that is read).
    bool patternGaveCode = false;
    bool patternAtEnd = false;

    Form& f;
};
