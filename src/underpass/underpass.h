#pragma once

#include "surface/colour.h"

class Form;
class UnderpassPixels;
class Var;

// Underpass rules of 3-d mazes for the generator, the pattern walk and the solver, the 3-d
// settings and the maze-kind commands.
class Underpass
{
public:
    explicit Underpass(Form& form) : f(form) {}
    void connect();

    // The generator's underpass test: the scan under the paths ahead, the check that a tunnel
    // comes up beside no loose passage, and the check that a move runs alongside no passage.
    void findunderpasses();
    void nocrosses();
    void declaremmb();

    // Chooses the first step out of a 3d-maze start closed in on all four sides.
    void firstnoxy();
    // The solver's jumps through underpasses, once at the end of every solving pass: short
    // underpasses and 3d-mazes, and long underpasses of 3d-pipe-mazes.
    void maze3dunderpass();
    void mazethickunderpass();

    // One move of the square on the pattern editor's canvas, called by the pattern editors once a
    // turn for every maze kind: the dead-end test, and for 3-d and pipe patterns the move itself.
    void makeunderpasses();

    // Maze-kind commands.
    void create3d_Click();     // "Create 3d-mazes inside drawing"
    void create3dpipe_Click(); // "Create 3d-pipe-mazes inside drawing"
    void mazes3d1_Click();     // "3d-mazes" (new drawing)
    void mazes3d_Click();      // "3d-pipe-mazes" (new drawing)

    // 3-d settings.
    void difficulty_Click(int level); // mode1 to mode6
    void pnormal_Click();
    void plarge_Click();
    void pthick_Click(); // "Short"
    void pthin_Click();  // "Long"

private:
    // The 3-d and pipe part of the canvas move: a plain move, a hop while wandering, or a tunnel.
    void canvasMove3d();

    // The rules the generator and the pattern canvas share, each reading the pixels its own way.
    // The scan under the paths ahead from the scan square on; below and above end as the
    // lengthwise flags of the last crossing of a vertical move.
    void scanUnderPaths(const UnderpassPixels& px, Var& below, Var& above);
    void setScanEdge();
    void stepScan();
    // The move of the square would run alongside a passage without joining it; (ex, ey) is the
    // square's probe corner ahead.
    bool alongsidePassage(const UnderpassPixels& px, int ex, int ey) const;
    // A passage cell beside the square one step ahead of (x1, y1, x2, y2) that nothing joins
    // along the move.
    bool looseBeside(const UnderpassPixels& px, int x1, int y1, int x2, int y2, int ex, int ey) const;

    // One routine for both solver jumps: long underpasses look past the side lines.
    void jumpThroughTunnels(bool longTunnels);

    // Shared parts of the maze-kind commands.
    void newKindDrawing(int kind);
    void convertToKind(int kind);
    void snapCursorToPipeGrid();
    void pipeGridEnds();

    bool passable(int x, int y) const;

    Form& f;
};
