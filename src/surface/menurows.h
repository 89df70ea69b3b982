#pragma once

#include "surface/controls.h"

#include <initializer_list>

// A group of menu items shown together when its condition holds.
struct MenuRow
{
    std::initializer_list<MenuItem*> items;
    bool shown;
};

// Shows the items of every row whose condition holds; the others keep their state.
inline void showRows(std::initializer_list<MenuRow> rows)
{
    for (const MenuRow& row : rows)
        if (row.shown)
            for (MenuItem* item : row.items)
                item->setVisible(true);
}
