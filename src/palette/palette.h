#pragma once

#include <QString>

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
    void resetcolors_Click(); // "Reset all colors"

    // Entry k changes role together with both of its slots.
    void makeborder(int k);
    void makebackground(int k);

    void Check33_Click();
    void Check34_Click();

    // The colour editor: "Edit Colors" opens it, "Done" closes it and repairs the colours that
    // no longer fit the roles.
    void choosew_Click();
    void Command1_Click();
    void fixbackcolor();
    void fixbordercolor();
    void fixscreencolor();

    // The maze-colour chooser: Check1_MouseDown .. Check16_MouseDown for role box k, and
    // Check35_Click .. Check50_Click for the maze-colour swatch of entry j.
    void roleBox_MouseDown(int k, int button);
    void mazeSwatch_Click(int j);
    // The drawing loop shows and hides the chooser as mazepick asks.
    void syncmazechooser();

    // The drawing-colour picker: "Select color", and Check17_Click .. Check32_Click for the
    // swatch of entry k.
    void selectcolor_Click();
    void drawSwatch_Click(int k);

    static int backPlaceholder(int k) { return 301 + 2 * (k - 1); }
    static int borderPlaceholder(int k) { return 300 + 2 * (k - 1); }
    // The caption of an entry whose colour is some entry's maze colour.
    static const QString mazeCaption;

private:
    Form& f;
};
