#include "turnhelpers.h"

// The set-up of one run: every run starts wandering from the head square with a fresh
// completion scan; a run that continues a maze keeps the picture, the head and the patterns.
void Generator::makemaze2()
{
    f.deadfound = 1;
    f.undercolor = -20;
    scanRestart();
    f.recordfinish = 1;
    f.makestage = 1;
    f.finishfound = 0;
    f.ui.rfinish.setVisible(true);
    if (!f.ui.nrefresh.visible() && f.returning != 1)
        underpassLength();
    f.io.close(1);
    f.io.close(2);
    f.io.clearCache();
    f.prevmode = f.createmode;
    if (f.mode != Mode::Drawing && f.keeppicture == 0) {
        f.pasteSnapshot(QStringLiteral("drawing1b.bmp"));
        headToGenerationSquare();
        if (f.creator == -1 && f.promptopen == 0)
            paintHead(f.cursorcolor);
    }
    f.keeppicture = 0;
    f.lastbackok = -9;
    f.backok = f.isMaze(f.surface.point(f.cellx1, f.celly1)) ? -1 : 1;
    mixcolors();

    if ((f.rndpatmode == 5 || f.rndleft == 1) && f.returning != 1) {
        f.savecellx1 = f.cellx1;
        f.savecelly1 = f.celly1;
        f.savecellx2 = f.cellx2;
        f.savecelly2 = f.celly2;
        f.savelastx1 = f.lastx1;
        f.savelasty1 = f.lasty1;
        f.savelastx2 = f.lastx2;
        f.savelasty2 = f.lasty2;
        f.savecellw = f.cellw;
        f.savecellh = f.cellh;
        f.savestepx = f.stepx;
        f.savestepy = f.stepy;
        f.savemirrorx1 = f.mirrorx1;
        f.savemirrory1 = f.mirrory1;
        f.savemirrorx2 = f.mirrorx2;
        f.savemirrory2 = f.mirrory2;
        f.savemaxx = f.maxx;
        f.savemaxy = f.maxy;
        f.savegridcx = f.gridcx;
        f.savegridcy = f.gridcy;
        if (f.rndpatmode == 5) {
            f.patedit = MoveCode::Left;
            f.patterns.editrandompat();
            if (f.mode == Mode::LeavingForTitle)
                return;
            const Var* extras[] = {&f.rndright, &f.rndup, &f.rnddown};
            for (int direction = MoveCode::Right; direction <= MoveCode::Down; ++direction) {
                if (*extras[direction - MoveCode::Right] != 1)
                    continue;
                f.patedit = direction;
                f.patterns.editrandompat();
                if (f.mode == Mode::LeavingForTitle)
                    return;
            }
            f.patedit = MoveCode::Left;
            f.patterns.mkidentical();
            f.patedit = 0;
        }
        f.cellx1 = f.savecellx1;
        f.celly1 = f.savecelly1;
        f.cellx2 = f.savecellx2;
        f.celly2 = f.savecelly2;
        f.lastx1 = f.savelastx1;
        f.lasty1 = f.savelasty1;
        f.lastx2 = f.savelastx2;
        f.lasty2 = f.savelasty2;
        f.cellw = f.savecellw;
        f.cellh = f.savecellh;
        f.stepx = f.savestepx;
        f.stepy = f.savestepy;
        f.mirrorx1 = f.savemirrorx1;
        f.mirrory1 = f.savemirrory1;
        f.mirrorx2 = f.savemirrorx2;
        f.mirrory2 = f.savemirrory2;
        f.maxx = f.savemaxx;
        f.maxy = f.savemaxy;
        f.gridcx = f.savegridcx;
        f.gridcy = f.savegridcy;
    }
    f.patedit = 0;

    if (f.patuse == 3 && f.patresume != 0)
        f.patuse = 0;
    if (f.patuse != 3) {
        f.patuse = 0;
        f.patdir = 0;
    }
    f.patresume = 0;
    f.mode = Mode::Making;
    f.saveimported = f.imported;
    f.imported = 1;
    f.returning = 0;
    makemaze1();

    // Squares are completed from their top-left corners.
    f.startx2 = f.startx1 + f.cellw - 3;
    f.starty2 = f.starty1 + f.cellh - 3;
    f.genx2 = f.genx1 + f.cellw - 3;
    f.geny2 = f.geny1 + f.cellh - 3;
    f.finishx2 = f.finishx1 + f.cellw - 3;
    f.finishy2 = f.finishy1 + f.cellh - 3;
    f.cellx2 = f.cellx1 + f.cellw - 3;
    f.celly2 = f.celly1 + f.cellh - 3;
    f.keeppicture = 0;
    f.backok = -1;
    f.returning = 0;
}

// The pattern reader starts afresh; a pattern suspended by a wandering head is switched back on.
void Generator::makemaze1()
{
    f.io.close(1);
    if (f.patuse == 3 && f.patresume != 0)
        f.patuse = 0;
    if (f.patuse != 3)
        f.patdir = 0;
    f.lastcreator = f.creator;
    f.patresume = 0;
    f.regionfound = 0;
    if (f.patuse != 3)
        f.patuse = 0;
    f.patedit = 0;
    f.lastx1 = f.cellx1;
    f.lasty1 = f.celly1;
    f.lastx2 = f.cellx2;
    f.lasty2 = f.celly2;
}
