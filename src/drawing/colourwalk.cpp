#include "drawing.h"

#include "form/form.h"

// Every colour walk of the drawing stage steps through one slot list, skipping placeholders and
// maze colours, and ends at the list's last slot: when no slot qualifies the colour stays.

int Drawing::slotvalue(SlotList list, int k) const
{
    return list == SlotList::Back ? f.back(k) : f.border(k);
}

int Drawing::findslot(SlotList list, Colour c, int direction) const
{
    const int first = direction > 0 ? 1 : 16, last = direction > 0 ? 15 : 2;
    for (int k = first; k != last + direction; k += direction)
        if (slotvalue(list, k) == c)
            return k;
    return 0;
}

bool Drawing::usable(Colour c, PlaceholderRange range) const
{
    return !f.isMaze(c) && !isPlaceholder(c, range);
}

int Drawing::nextusableslot(SlotList list, int from, int direction, PlaceholderRange range) const
{
    for (int k = from + direction; k >= 1 && k <= 16; k += direction)
        if (usable(slotvalue(list, k), range))
            return k;
    return 0;
}
