/*
 * Builds surface and controls first, as program.h declares them, then routes canvas keys, clicks
 * and closing into the form's handlers.
 */
#include "program.h"

#include "surface/canvas.h"

Program::Program(Platform& platform) : window(surface, ui), form(surface, ui, platform)
{
    platform.setCanvas(window.canvas());
    form.connect();
    window.canvas()->keyDown = [this](int keycode, int shift) { form.drawing.Form_KeyDown(keycode, shift); };
    window.canvas()->mouseDown = [this](int button, int shift, int x, int y) {
        form.app.Form_MouseDown(button, shift, x, y);
    };
    window.onClose = [this] { form.app.Form_Unload(); };
}
