#include "makingfixture.h"

#include "form/form.h"

void paintFramedRegion(Form& f, int wall)
{
    constexpr Colour navy = 0x800000, yellow = 0x00FFFF;
    Surface& s = f.surface;
    s.setPersistent(true);
    s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
    s.fillbox(wall, wall, s.width() - wall - 1, s.height() - wall - 1, navy);
}

void prepareMaking(Form& f, int wall)
{
    const int width = f.surface.width(), height = f.surface.height();
    f.surface.setPersistent(true);
    f.saveSnapshot(QStringLiteral("drawing1b.bmp"));
    f.mode = 1;
    f.creator = 1;
    f.mazetype = 0;
    f.cellw = wall;
    f.cellh = wall;
    f.stepx = wall;
    f.stepy = wall;
    f.drawwidth = width;
    f.drawheight = height;
    f.startx1 = wall + 1;
    f.starty1 = wall + 1;
    f.startx2 = 2 * wall - 2;
    f.starty2 = 2 * wall - 2;
    f.finishx1 = width - 2 * wall + 1;
    f.finishy1 = height - 2 * wall + 1;
    f.genx1 = f.startx1;
    f.geny1 = f.starty1;
    f.genx2 = f.startx2;
    f.geny2 = f.starty2;
    f.cellx1 = f.genx1;
    f.celly1 = f.geny1;
    f.cellx2 = f.genx2;
    f.celly2 = f.geny2;
    f.lastx1 = f.cellx1;
    f.lasty1 = f.celly1;
    f.lastx2 = f.cellx2;
    f.lasty2 = f.celly2;
    f.patuse = 0;
    f.patdir = 0;
    f.movecode = 0;
    f.keeppicture = 0;
    f.resumemaze = 0;
    f.stoptofinish = 0;
}
