#include "app.h"

#include "form/form.h"

// After a maze, or back from a solve: the start and finish onto the maze, the colours under
// them, the placing stage set up and the end-point colours shifted off the palette, then the
// placing loop.
void App::endpointpass()
{
    Controls& ui = f.ui;
    Surface& s = f.surface;
    panelWait();
    for (MenuItem* item : {&ui.savepatterns, &ui.loadpatterns, &ui.editpatterns, &ui.rightpattern, &ui.downpattern,
                           &ui.uppattern, &ui.resetpatterns})
        item->setVisible(false);
    ui.backtomaze.setVisible(true);

    f.solver.settleends();
    // Where every rule failed the finish still goes on the maze, never on a square off the surface.
    if (!f.isMaze(s.point(f.finishx1, f.finishy1)) && s.point(f.finishx1, f.finishy1) != f.cursorcolor)
        f.solver.finishOnMaze();

    f.generator.mixcolors();
    s.fillbox(f.cellx1, f.celly1, f.cellx2, f.celly2, int(f.mazecolor));
    const Colour underStart = s.point(f.startx1, f.starty1);
    if (underStart != f.startcolor && f.isMaze(underStart)) {
        f.colorunderstartnew = underStart;
        f.colorunderstart = underStart;
    }
    const Colour underFinish = s.point(f.finishx1, f.finishy1);
    if (underFinish != f.endcolor && f.isMaze(underFinish)) {
        f.colorunderfinishnew = underFinish;
        f.colorunderfinish = underFinish;
    }
    ui.mpdrawing.setVisible(false);
    ui.setCaption(QStringLiteral("The Orvendel-(placing start and finish)"));
    // The window may have been minimised while the computer made the maze.
    if (f.automin == 1) {
        f.platform.maximize();
        f.platform.bringToFront();
    }
    s.setPersistent(false);
    for (MenuItem* item : {&ui.backtodrawing, &ui.newmaze, &ui.solvemaze})
        item->setVisible(true);
    ui.sandf.setVisible(false);
    if (f.placedbefore == 1) {
        // The colours the user chose at the last placing come back, when they still are border
        // colours of the picture.
        const auto usable = [this](int c) {
            return !f.isMaze(c) && !isPlaceholder(c, PlaceholderRange::HalfOpen) && f.isBorder(c);
        };
        if (usable(f.laststartcolor))
            f.startcolor = int(f.laststartcolor);
        if (usable(f.lastendcolor))
            f.endcolor = int(f.lastendcolor);
    }
    s.setPersistent(true);
    if (f.prevmode == Mode::Solving || f.prevmode == Mode::Solved)
        f.pasteSnapshot(QStringLiteral("drawing2.bmp")); // the maze without the solution trail
    // A finish still shown from before the solve goes when a search is due or it has moved. The
    // finish is drawn in its shifted colour, so that is the colour looked for.
    const bool finishMoved = f.lastfinishx1 != f.finishx1 || f.lastfinishy1 != f.finishy1;
    if (f.makestage > 2 && (f.solver.searchRunning() || finishMoved) &&
        s.point(f.lastfinishx1 + 1, f.lastfinishy1 + 1) == shiftOff(f.endcolor))
        s.fillbox(f.lastfinishx1, f.lastfinishy1, f.lastfinishx2, f.lastfinishy2, int(f.colorunderfinish));
    f.startcolor = shiftOff(f.startcolor);
    f.endcolor = shiftOff(f.endcolor);

    f.solver.placesandf();
    f.prevmode = Mode::EndPoints;
    f.savecolorunderstartnew = int(f.colorunderstartnew);
    f.savecolorunderfinishnew = int(f.colorunderfinishnew);
    f.savecolorunderstart = int(f.colorunderstart);
    f.savecolorunderfinish = int(f.colorunderfinish);
    if (f.mode < Mode::EndPoints) {
        f.startcolor = shiftBack(f.startcolor);
        f.endcolor = shiftBack(f.endcolor);
    }
    f.laststartcolor = f.startcolor;
    f.lastendcolor = int(f.endcolor);
    f.placedbefore = 1;
}

// "Solve maze", a search or a batch page: the maze with its end points is kept for the
// solver's restarts, then the solving loop; afterwards the colours are palette colours again.
void App::solvepass()
{
    Controls& ui = f.ui;
    Surface& s = f.surface;
    s.setPersistent(true);
    if (!f.solver.searchRunning()) {
        s.fillbox(f.startx1, f.starty1, f.startx2, f.starty2, f.startcolor);
        s.fillbox(f.finishx1, f.finishy1, f.finishx2, f.finishy2, int(f.endcolor));
    }
    f.solver.headToStart();
    // The walker starts one pixel inside the start's left edge, heading right.
    f.walkx = f.cellx1 + 1;
    f.walky = int(f.celly1);
    f.movedx = 1;
    f.movedy = 0;
    f.laststartcolor = f.startcolor;
    f.lastendcolor = int(f.endcolor);
    f.placedbefore = 1;
    for (MenuItem* item : {&ui.backtodrawing, &ui.newmaze, &ui.sandf})
        item->setVisible(true);
    ui.solvemaze.setVisible(false);
    f.saveSnapshot(QStringLiteral("drawing2.bmp"));
    f.pathlength = 0;
    f.bestlength = 0;
    f.solveendpointmode = int(f.endpointmode);
    f.minimized = 0;
    if (f.solver.searchRunning())
        ui.setCaption(QStringLiteral("The Orvendel-(searching for finish)"));
    else if (ui.playmodeoff.checked())
        ui.setCaption(QStringLiteral("The Orvendel-(computer is solving maze)"));
    else
        ui.setCaption(QStringLiteral("The Orvendel-(user is solving maze)"));
    f.lastplaylevel = int(f.playlevel);

    f.solver.solvingmaze();
    if (f.prevmode != Mode::Solved)
        f.prevmode = Mode::Solving;
    ui.srndpatterns.setVisible(true);
    f.mazeprinted = 0;
    f.startcolor = shiftBack(f.startcolor);
    f.endcolor = shiftBack(f.endcolor);
    if (f.mode == Mode::EndPoints) {
        // The end points go before the end-point pass starts again.
        if (f.isMaze(f.colorunderstart))
            s.fillbox(f.startx1, f.starty1, f.startx2, f.starty2, int(f.colorunderstart));
        if (f.isMaze(f.colorunderfinish))
            s.fillbox(f.finishx1, f.finishy1, f.finishx2, f.finishy2, int(f.colorunderfinish));
    }
}

Colour App::shiftOff(Colour c) const
{
    for (int k = 1; k <= 12; ++k)
        if (c == f.color(k))
            return c + 1;
    for (int k = 13; k <= 16; ++k)
        if (c == f.color(k))
            return c - 1;
    return c;
}

Colour App::shiftBack(Colour c) const
{
    for (int k = 1; k <= 12; ++k)
        if (c == f.color(k) + 1)
            return c - 1;
    for (int k = 13; k <= 16; ++k)
        if (c == f.color(k) - 1)
            return c + 1;
    return c;
}
