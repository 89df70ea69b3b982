#pragma once

#include "surface/platform.h"
#include "surface/state.h"
#include "surface/surface.h"
#include "surface/textfiles.h"
#include "surface/ui.h"

#include "app/app.h"
#include "drawing/drawing.h"
#include "files/files.h"
#include "generator/generator.h"
#include "palette/palette.h"
#include "patterns/patterns.h"
#include "solver/solver.h"
#include "underpass/underpass.h"

// The window object: all window-level fields, the surface, the controls, the platform, and one
// object per subsystem. Code reads as the program is described: f.mode = Mode::EndPoints;
// f.surface.point(x, y); f.ui.solvemaze.setVisible(true); f.solver.placesandf().
class Form : public State
{
public:
    Form(Surface& surface, Controls& ui, Platform& platform);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Surface& surface;
    Controls& ui;
    Platform& platform;
    TextFiles io; // files opened by number

    App app;
    Drawing drawing;
    Generator generator;
    Solver solver;
    Underpass underpass;
    Patterns patterns;
    Palette palette;
    Files files;

    // Connects every control to its handler.
    void connect();

    // The event pass of every loop: clears the input gate, then handles what is pending.
    void doevents()
    {
        clicklock = 0;
        platform.doevents();
    }
    // The pass of a loop that only repeats itself while nothing happens: blocks once idle.
    void idlepass()
    {
        clicklock = 0;
        platform.idlepass();
    }
    // The waits that only wait: clears the gate and blocks until something happens.
    void waitevents()
    {
        clicklock = 0;
        platform.waitevents();
    }

    // The gate of menu commands and keys: true at most once per event pass.
    bool gate()
    {
        if (clicklock != 0)
            return false;
        clicklock = 1;
        return true;
    }

    // Working snapshots in the working directory. A failure is told to the user once, and the
    // program goes on without the picture.
    bool saveSnapshot(const QString& file);
    bool pasteSnapshot(const QString& file);

private:
    void reportSnapshotFailure(const QString& text);
    bool snapshotFailureReported = false;
};

// Inline members of the subsystems that need the whole window object.
#include "solver/passage.h"
