#include "app.h"

#include "surface/form.h"

// The accepted picture gets its start and finish squares: a square left from an earlier maze
// stays while it still covers one whole free cell; otherwise the start is the first free cell
// from the top-left and the finish the first one found from the bottom-right.
void App::defaultends()
{
    const int cw = f.cellw, ch = f.cellh, sx = f.stepx, sy = f.stepy;
    f.surface.setPersistent(false);
    auto free = [this](int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                const Colour c = f.surface.point(x, y);
                if (!f.isBackground(c) || f.isMaze(c))
                    return false;
            }
        return true;
    };

    const bool startKept = f.startx1 != f.startx2 && f.starty1 != f.starty2 && f.startx1 >= 0 && f.starty1 >= 0 &&
                           f.startx2 >= 0 && f.starty2 >= 0 &&
                           free(f.startx1 - 1, f.starty1 - 1, f.startx1 + cw - 2, f.starty1 + ch - 2);
    if (!startKept) {
        int x = cw, y = ch;
        for (;;) { // bounded by maxx and maxy; the picture checks found free cells
            if (cellIsFree(x, y)) {
                f.startx1 = x + 1;
                f.starty1 = y + 1;
                f.startx2 = x + cw - 2;
                f.starty2 = y + ch - 2;
                break;
            }
            x += sx;
            if (x > f.maxx) {
                x = cw;
                y += sy;
                if (y > f.maxy)
                    break;
            }
        }
    }

    f.hitflag = 0;
    if (f.finishx1 == f.finishx2 || f.finishy1 == f.finishy2 || f.isBorder(f.surface.point(f.finishx1, f.finishy1)) ||
        !free(f.finishx2 - cw + 2, f.finishy2 - ch + 2, f.finishx2 + 1, f.finishy2 + 1))
        f.hitflag = 1;
    if (f.hitflag == 1 || (f.startx1 == f.finishx1 && f.starty1 == f.finishy1)) {
        int x2 = f.maxx + sx - 1, y2 = f.maxy + sy + ch - 1;
        if (cw == 5)
            x2 += sx;
        if (ch == 5)
            y2 += sy;
        bool taken = false;
        for (;;) { // ends above the top row
            if (f.isBackground(f.surface.point(x2 - 1, y2 - 1)) && free(x2 - cw + 1, y2 - ch + 1, x2, y2)) {
                taken = true;
                break;
            }
            x2 -= sx;
            if (x2 < 0) {
                x2 = f.maxx + sx - cw - 1;
                y2 -= sy;
            }
            if (y2 < 0)
                break;
        }
        f.finishx2 = x2 - (taken ? 1 : 0);
        f.finishy2 = y2 - (taken ? 1 : 0);
        if (taken) {
            f.finishx1 = f.finishx2 - cw + 3;
            f.finishy1 = f.finishy2 - ch + 3;
        }
    }

    f.surface.setPersistent(true);
    f.saveSnapshot(QStringLiteral("drawing1.bmp"));
    f.saveSnapshot(QStringLiteral("drawing1b.bmp"));
    picturesaved = true;
    f.savex1 = f.cellx1;
    f.savey1 = f.celly1;
    f.savex2 = f.cellx2;
    f.savey2 = f.celly2;
    f.savecolor = f.drawcolor;
}
