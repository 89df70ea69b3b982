#pragma once

// The solver's one-line tests, inline for every caller: a solve asks them millions of times.
// form.h includes this file once Form is complete.

#include "form/form.h"

inline bool Solver::passable(Colour c) const
{
    return c == f.startcolor || c == f.endcolor || f.isMaze(c);
}

inline bool Solver::passableAt(int x, int y) const
{
    return passable(f.surface.point(x, y));
}

inline int Solver::centreX(int x1) const
{
    return x1 + f.cellw / 2 - 1;
}

inline int Solver::centreY(int y1) const
{
    return y1 + f.cellh / 2 - 1;
}

inline bool Solver::searchRunning() const
{
    return f.endpointmode != 0 && f.finishfound == 0;
}
