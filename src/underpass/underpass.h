#pragma once

class Form;

// Underpass rules of 3-d mazes for the generator, the pattern walk and the solver, and the
// maze-kind commands.
class Underpass
{
public:
    explicit Underpass(Form& form) : f(form) {}
    void connect();

    // Chooses the first step out of a 3d-maze start closed in on all four sides.
    void firstnoxy();
    // The solver's jumps through underpasses, once at the end of every solving pass: short
    // underpasses and 3d-mazes, and long underpasses of 3d-pipe-mazes.
    void maze3dunderpass();
    void mazethickunderpass();

    // One move of the square on the pattern editor's canvas, called by the pattern editors once a
    // turn for every maze kind: the dead-end test, and for 3-d and pipe patterns the move itself.
    void makeunderpasses();

private:
    // The 3-d and pipe part of the canvas move: a plain move, a hop while wandering, or a tunnel.
    void canvasMove3d();

    Form& f;
};
