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

private:
    Form& f;
};
