#pragma once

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

    // The placing loop, the solving loop and play.

private:
    Form& f;
};
