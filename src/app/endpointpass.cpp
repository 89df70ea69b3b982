#include "app.h"

#include "surface/form.h"

// Stand-in for the end-point pass: the placing loop on the finished maze.
void App::endpointpass()
{
    panelWait();
    f.solver.placesandf();
    f.prevmode = 2;
}

// Stand-in for the solve pass: the maze with its end points is kept, then the solving loop.
void App::solvepass()
{
    f.saveSnapshot(QStringLiteral("drawing2.bmp"));
    f.solver.solvingmaze();
}

Colour App::shiftoff(Colour c) const
{
    for (int k = 1; k <= 12; ++k)
        if (c == f.color(k))
            return c + 1;
    for (int k = 13; k <= 16; ++k)
        if (c == f.color(k))
            return c - 1;
    return c;
}

Colour App::shiftback(Colour c) const
{
    for (int k = 1; k <= 12; ++k)
        if (c == f.color(k) + 1)
            return c - 1;
    for (int k = 13; k <= 16; ++k)
        if (c == f.color(k) - 1)
            return c + 1;
    return c;
}
