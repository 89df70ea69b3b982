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

private:
    Form& f;
};
