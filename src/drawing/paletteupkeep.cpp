#include "drawing.h"

#include "form/form.h"

// The palette panels, the drawing colour and the slot lists follow whatever the user changed
// since the last turn; nothing here waits, paints or changes the stage.
void Drawing::paletteupkeep(Colour passcolor)
{
    f.palette.syncmazemode();
    f.palette.syncmazechooser();
    keepdrawcolorusable(passcolor);
    f.palette.setpalettecaptions();
    f.palette.guardroles();
    f.palette.rebuildslots();
}

// A drawing colour that has become a maze colour moves to the first usable colour of the list
// it belonged to before this turn's first event pass. The lists are still those of the last
// turn.
void Drawing::keepdrawcolorusable(Colour passcolor)
{
    f.hitflag = f.isMaze(f.drawcolor) ? 1 : 0;
    if (f.hitflag != 1)
        return;
    const bool borderList = !f.isBackground(passcolor) && f.isBorder(passcolor);
    const SlotList list = borderList ? SlotList::Border : SlotList::Back;
    if (const int k = nextusableslot(list, 0, 1)) {
        f.drawcolor = slotvalue(list, k);
        f.hitflag = 0;
    }
}
