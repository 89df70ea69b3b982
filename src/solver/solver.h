#pragma once

#include "surface/colour.h"
#include "surface/square.h"

class Form;

// Start and finish, the solving loop, the finish search and play mode.
class Solver
{
public:
    explicit Solver(Form& form) : f(form) {}
    void connect();

    // The placing loop of stage 2; returns when mode is 3, 1, 0 or -6.
    void placesandf();
    // The solving loop of stages 3 and 4; returns when mode is 2, 1, 0 or -6.
    void solvingmaze();
    // A solve the user is playing goes on as a computer solve ("Reset all maze settings").
    void handsolvetocomputer();

    // Where the start and the finish may stand (placement rules).
    static constexpr Square none{-10, -10, -10, -10}; // a scan found no cell
    // A finish the computer has still to find stands off every surface.
    static constexpr Square unplaced{-100, -100, -100, -100};
    // Which pixel of the candidate square a cell test reads first: the scan from the top-left
    // asks for its top-left pixel, the scan from the bottom-right for its bottom-right one.
    enum class Probe
    {
        TopLeft,
        BottomRight
    };
    // The cell tests, on the grid cell whose top-left pixel is (x, y).
    bool cellisfree(int x, int y, Probe probe) const;
    bool cellholdsstart(int x, int y, Probe probe) const;
    bool cellopenwhilemaking(int x, int y, Probe probe) const;
    bool cellholdsfinish(int x, int y, Probe probe) const;
    using CellTest = bool (Solver::*)(int x, int y, Probe probe) const;
    Square scanfromtopleft(CellTest test) const;
    Square scanfrombottomright(CellTest test, bool skipstart) const;
    // Every accepted drawing: the start and finish stay while they stand on free ground.
    void keepdefaults();
    // The start and finish the drawing would have on the 3d-pipe grid.
    void placepipefinish();
    // A finished maze: the finish, then the start, moved onto the maze.
    void settleends();

    // End-point commands and play options of the menus.
    void sandf_Click();   // "Place start and finish"
    void rfinish_Click(); // "Reset end-points"
    void userplace_Click();
    void largestsolution_Click();
    void includeunderpasses_Click();
    void mostunderpasses_Click();
    void solvemaze_Click();
    void playmodeoff_Click();
    void easymode_Click();
    void hardmode_Click();
    void leavetrail_Click();
    void searchOption(int n);
    void playOption(int level);
    bool mazeHoldsThreeCells();

    // Start of every solve: the play level from the ticks.
    void initsolving();
    // The restart rule at the top of every solving pass.
    void loadthispic();
    // The computer goes on from where the player is.
    void computerTakesOver(bool fromStart);
    // The walker sets off rightwards one pixel inside the head's left edge: where the head
    // stands, or at the start when the walk starts again.
    void restartWalker(bool fromStart);
    // The head and the square it left both on the start square.
    void headToStart();
    // No underpass jump under way; a 3d-maze's start closed on every side gets its first direction.
    void resetUnderpassState();

    // Passage, start and finish colours: what the walker and the player may step on. These and
    // the centres are asked millions of times a solve: they are inline, in passage.h.
    inline bool passable(Colour c) const;
    inline bool passableAt(int x, int y) const;
    // Centre of a square with top-left corner (x1, y1), where the trail runs.
    inline int centreX(int x1) const;
    inline int centreY(int y1) const;

    // One solving pass, in the order the loop runs them.
    bool leftSquareOpen() const;
    void trailStep();
    void candidateTest();
    void playerStep(Colour colorunderplayer);
    void bookkeeping();
    void walkerStep();

    // Finish search: per pass, and the trail stubs at the start when it is done.
    void endsolution2();
    void endsolution();
    inline bool searchRunning() const;
    // A walker that goes round for ever without standing on the start corner again (a closed
    // start, a start on an underpass landing) repeats its whole state: the tour is then done.
    struct WalkerState
    {
        int walkx, walky, movedx, movedy, cellx1, celly1, underpassstate;
        bool operator==(const WalkerState&) const = default;
    };
    WalkerState walkerState() const;
    struct TourWatch
    {
        explicit TourWatch(const WalkerState& start) : kept(start) {}
        void step(const WalkerState& now);
        WalkerState kept;
        long power = 1, steps = 0;
        bool repeated = false;
    };
    // A finish on the maze when every rule found none: the cell farthest from the start.
    void finishOnMaze();

    // Placing: the menus of every turn, the finish the user placed, and the squares as last drawn.
    void placingMenus();
    void saveFinish();
    void rememberDrawnEnds();

    // Ways out of the solving loop.
    bool solvedSequence();
    void solvedWait();
    void optionChanged();
    void searchDone();
    void restoreSavedColours();

private:
    Form& f;
};
