#pragma once

class Form;

// The palette's roles, slot lists and maze colours, and the colour panels.
class Palette
{
public:
    explicit Palette(Form& form) : f(form) {}
    void connect();

    // "Click to Begin": the palette colours, the boxes' colours, the slot lists, the maze and
    // drawing colours.
    void beginpalette();

    // The upkeep the drawing loop runs on every turn.
    void syncmazemode();
    void setpalettecaptions();
    void guardroles();
    void rebuildslots();

    void resetpalette();
    void resetcolors_Click();  // "Reset all colors"

    // Entry k changes role together with both of its slots.
    void makeborder(int k);
    void makebackground(int k);

    void Check33_Click();
    void Check34_Click();

    static int backPlaceholder(int k) { return 301 + 2 * (k - 1); }
    static int borderPlaceholder(int k) { return 300 + 2 * (k - 1); }

private:
    Form& f;
};
