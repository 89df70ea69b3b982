#pragma once

class Form;

// The drawing editor: the drawing loop with its square brush, and the one key handler of
// every stage.
class Drawing
{
public:
    explicit Drawing(Form& form) : f(form) {}
    void connect();

    // The drawing loop; returns when mode becomes 1 or -6.
    void drawpicture();
    // Every key of the window: the gate, then the key map of the stage.
    void Form_KeyDown(int keycode, int shift);

private:
    // The key maps, one per stage.
    void patternkeys(int keycode);
    void drawingkeys(int keycode);
    void makingkeys(int keycode);
    void placingkeys(int keycode);
    void playkeys(int keycode);
    // Placing: an end square moved one way, an end-point colour stepped through the borders.
    void moveendsquare(bool finish, int direction);
    void stependcolour(bool start, bool forward);

    Form& f;
};
