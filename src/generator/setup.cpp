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
        f.patterns.keepBorrowedFields();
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
        f.patterns.restoreBorrowedFields();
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
    f.last() = f.cell();
}
