#include "drawing.h"

#include "surface/form.h"

void Drawing::connect() {}

void Drawing::drawpicture()
{
    for (;;) {  // ends when a maze or the title is requested
        f.drawwidth = f.surface.width();
        f.drawheight = f.surface.height();
        f.doevents();
        if (f.mode == 1 || f.mode == -6)
            return;
    }
}
