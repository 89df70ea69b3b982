#pragma once

class Form;

// The maze generator and the maze commands.
class Generator
{
public:
    explicit Generator(Form& form) : f(form) {}
    void connect();

    // The generator loop; returns when mode is 2, 0 or -6, or stopmaking is 1.
    void makemaze();

private:
    Form& f;
};
