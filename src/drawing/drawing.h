#pragma once

#include "surface/colour.h"
#include "surface/direction.h"

class Form;

// The drawing editor: the drawing loop with its square brush, the drawing options, and the
// one key handler of every stage.
class Drawing
{
public:
    explicit Drawing(Form& form) : f(form) {}
    void connect();

    // The drawing loop; returns when mode becomes 1 or -6.
    void drawpicture();
    // Every key of the window: the gate, then the key map of the stage.
    void Form_KeyDown(int keycode, int shift);
    // The create commands offered for the picture's maze kind, as on every drawing turn.
    void createmenus();

    // Options: the pen, symmetrical drawing and the wall-size prompt.
    void drawingon_Click();
    void drawingoff_Click();
    void turnsoff_Click();
    void horizontal_Click();
    void vertical_Click();
    void way4_Click();
    void newwallsize_Click();    // "New drawing and new wall size(in pixels)"
    void changewallsize_Click(); // "Change wall size"
    void Text2_KeyDown(int keycode, int shift);

    // True when every sample point, one wall size apart from (cellw + 1, cellh + 1) up to
    // drawwidth and drawheight, shows the colour of the first; leaves scanx, scany at the last
    // point sampled. The last column or row can lie just beyond the surface, where no colour is.
    enum class FarEdge
    {
        Differs,
        Skipped
    };
    bool blankcanvas(FarEdge farEdge);

private:
    // One drawing turn's parts, in the order the loop runs them.
    bool eventpass(bool mayWait = false);
    void stagemenus();
    void paletteupkeep(Colour passcolor);
    void keepdrawcolorusable(Colour passcolor);
    bool rescan();
    bool rescancolumns();
    void rescanrows();
    void outline();
    void stroke(Colour lastcolor);
    void endofturn(Colour& lastcolor);

    // The key maps, one per stage.
    // An arrow key's move code (1 left, 2 right, 3 up, 4 down); 0 for any other key.
    static int arrowMoveCode(int keycode);
    void patternkeys(int keycode);
    void drawingkeys(int keycode);
    void makingkeys(int keycode);
    void placingkeys(int keycode);
    void playkeys(int keycode);
    // Placing: an end square moved one way, an end-point colour stepped through the borders.
    void moveEndSquare(bool finish, Direction direction);
    void stepEndColour(bool start, bool forward);

    // Keys of the drawing stage that do more than move or size the square.
    void colourforward();
    void colourback();
    void walkdrawcolor(int direction);
    void drawwithborders();
    void drawwithbackgrounds();
    void penswitch();
    void windowforward();
    void windowback();
    void walkwindowcolor(int direction);
    void jumptomiddle();
    void takemazecolor();

    // The colour slot lists as the colour walks see them.
    enum class SlotList
    {
        Back,
        Border
    };
    int slotvalue(SlotList list, int k) const;
    // The slot that holds c, looked for in walking direction among all but the list's last slot
    // in that direction; 0 when none does.
    int findslot(SlotList list, Colour c, int direction) const;
    // A colour that is no maze colour and lies outside the placeholder range.
    bool usable(Colour c, PlaceholderRange range = PlaceholderRange::Inclusive) const;
    // The first slot after `from` in walking direction whose value is usable; 0 when the walk
    // passes the end of the list.
    int nextusableslot(SlotList list, int from, int direction,
                       PlaceholderRange range = PlaceholderRange::Inclusive) const;

    void openwallsize(bool newdrawing);
    void closewallsize();
    void windowcolour();

    Form& f;
};
