#pragma once

// The small helpers of every generator turn, inline: a maze takes millions of turns.

#include "generator.h"

#include "form/form.h"

inline bool Generator::headMoved() const
{
    return f.cellx1 != f.lastx1 || f.celly1 != f.lasty1;
}

inline void Generator::paintSquare(int x1, int y1, int x2, int y2, Colour c)
{
    f.surface.fillbox(x1, y1, x2, y2, c);
}

inline void Generator::paintHead(Colour c)
{
    paintSquare(f.cellx1, f.celly1, f.cellx2, f.celly2, c);
}

inline void Generator::paintLast(Colour c)
{
    paintSquare(f.lastx1, f.lasty1, f.lastx2, f.lasty2, c);
}

// Two boxes cover both squares and the gap between them, whichever the direction.
inline void Generator::paintCorridor()
{
    paintSquare(f.lastx1, f.lasty1, f.cellx2, f.celly2, f.mazecolor);
    paintSquare(f.cellx1, f.celly1, f.lastx2, f.lasty2, f.mazecolor);
}

inline int Generator::randomDirection()
{
    return MoveCode::Left + int(4 * f.platform.rnd());
}

// Every pixel of the square is background and none is passage.
inline bool Generator::freeSquare(int x1, int y1, int x2, int y2) const
{
    return f.surface.everyPixel(x1, y1, x2, y2, [this](Colour c) { return f.isFreeGround(c); });
}

// Moves the head k steps of (movedx, movedy); negative k moves it back.
inline void Generator::stepHead(int k)
{
    f.cellx1 += k * f.movedx;
    f.cellx2 += k * f.movedx;
    f.celly1 += k * f.movedy;
    f.celly2 += k * f.movedy;
}
