/*
 * Puts settings and their menu ticks back to defaults: mbsub clears drawing, print and file state
 * and runs every shared default, resetsettings_Click restores the maze settings the user can
 * change, and aon_Click and aoff_Click switch automin. The shared helpers pair each field with
 * tickOnly, so the ticked menu item matches the value set.
 */
#include "app.h"

#include "form/form.h"

// The defaults "Reset all maze settings" and every title share.
void App::defaultpathsanddifficulty()
{
    f.pathsize = 1;
    tickOnly(f.ui.pnormal, {&f.ui.plarge});
    f.difficulty = 4;
    tickOnly(f.ui.mode4, {&f.ui.mode1, &f.ui.mode2, &f.ui.mode3, &f.ui.mode5, &f.ui.mode6});
}

void App::defaultplay()
{
    f.playlevel = 0;
    f.notrail = 0;
    tickOnly(f.ui.playmodeoff, {&f.ui.easymode, &f.ui.hardmode});
    f.ui.leavetrail.setChecked(true);
}

void App::defaultpatternsandfill()
{
    f.rndpatmode = 0;
    f.patuse = 0;
    tickOnly(f.ui.usepattern, {&f.ui.dontusepattern, &f.ui.crnd1});
    f.patdir = 0;
    f.patbreak = 0;
    f.rndany = 0;
    tickOnly(f.ui.maxrnd, {&f.ui.usernd});
    f.patterns.setrandomcaptions(5);
    f.rndback = 0;
    f.stoptofinish = 0;
    tickOnly(f.ui.gofinish, {&f.ui.stopfinish});
}

void App::mbsub()
{
    f.drawoff = 0;
    f.symmetry = 0;
    f.printtotal = 0;
    f.printcount = 0;
    f.printkind = 0;
    f.io.close(1);
    f.io.close(2);
    // With the pattern editor open, the mode becomes PatternRedraw before the pattern files reset.
    if (f.patedit != 0)
        f.mode = Mode::PatternRedraw;
    f.patterns.resetpatternfiles(f.mazetype);

    tickOnly(f.ui.ugenerate, {&f.ui.cgenerate});
    f.endpointmode = 0;
    defaultpathsanddifficulty();
    defaultplay();
    tickOnly(f.ui.aoff, {&f.ui.aon});
    defaultpatternsandfill();
    f.palette.resetpalette();
}

void App::resetsettings_Click()
{
    // A refused gate returns before anything changes; aon_Click and aoff_Click do the same.
    if (!f.gate())
        return;
    tickOnly(f.ui.userplace, {&f.ui.largestsolution, &f.ui.mostunderpasses, &f.ui.includeunderpasses});
    f.finishfound = 0;
    f.endpointmode = 0;
    f.rndmax = 5;
    // pthick is ticked, and pthin cleared, only when pthick is not already ticked.
    if (!f.ui.pthick.checked())
        tickOnly(f.ui.pthick, {&f.ui.pthin});
    f.creator = -1;
    tickOnly(f.ui.ugenerate, {&f.ui.cgenerate});
    defaultpathsanddifficulty();

    // A solve the user is playing goes on as the computer's.
    if (f.mode == Mode::Solving && f.playlevel != 0)
        f.solver.handsolvetocomputer();

    defaultplay();
    f.automin = 0;
    tickOnly(f.ui.aoff, {&f.ui.aon});
    defaultpatternsandfill();
}

void App::aon_Click()
{
    if (!f.gate())
        return;
    if (f.automin != 1) {
        f.automin = 1;
        tickOnly(f.ui.aon, {&f.ui.aoff});
    }
    // This holds only while the computer makes or solves. A prompt left open keeps the window up,
    // yet minimized is still set, so the step is not repeated.
    const bool computerWorking =
        (f.mode == Mode::Making && f.creator != -1) || (f.mode == Mode::Solving && f.playlevel == 0);
    if (computerWorking && f.minimized == 0) {
        if (f.promptopen == 0)
            f.platform.minimize();
        f.minimized = 1;
    }
}

void App::aoff_Click()
{
    if (!f.gate())
        return;
    if (f.automin != 0) {
        f.automin = 0;
        tickOnly(f.ui.aoff, {&f.ui.aon});
        f.minimized = 0;
    }
}
