#pragma once

#include "surface/colour.h"

class Form;

// The maze generator and the maze commands.
class Generator
{
public:
    explicit Generator(Form& form) : f(form) {}
    void connect();

    // The generator loop; returns when mode is 2, 0 or -6, or stopmaking is 1.
    void makemaze();

    // Cell tests and the maze colour, also used by the other stages.
    void notrap1();
    void finishmaking();
    void mixcolors();
    void mixcolors2();
    void declaremenus1();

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

    // Where a turn of the loop starts: its stages in order, and the random code of the
    // direction choice that a rejected random code comes back to.
    enum class Stage
    {
        A,
        B,
        C,
        D,
        RandomCode,
        E,
        G
    };

private:
    // Set-up of a run and reset of the pattern reader.
    void makemaze2();
    void makemaze1();

    // The stages of a turn. Each returns false when making ends.
    void printstatus();
    bool windowandfinish();
    void painting();
    bool sampleandevents();
    bool checks();
    Stage readandmove();

    // Direction choice, pattern reading and the move code.
    void choosedirection();
    void randomcode();
    Stage readpattern();
    void suspendpattern();
    void resumepattern();
    void openpattern();

    // Moves of a regular 2-d maze.
    void hop();
    Stage move2d();
    // Moves of 3-d and pipe mazes.
    void piperecolour();
    Stage pipewandertest(bool& moveOn);
    Stage maze3dmove();

    // Small pieces shared by the turn.
    void takeupcolour();
    void deadendrecord();
    void leave();
    bool headmoved() const;
    bool freesquare(int x1, int y1, int x2, int y2) const;
    void paintsquare(int x1, int y1, int x2, int y2, Colour c);
    void painthead(Colour c);
    void paintlast(Colour c);
    void paintcorridor();
    int randomdirection();

    // Shared blocks of the maze commands.
    void finishrestore();
    void persistentswitch();
    void randompatterns(bool onlyWhileMaking);
    void headmark();
    void scanrestart();
    void underpasslength();
    void endpointoption();

    Form& f;
};
