#include "solver.h"

#include "surface/form.h"

void Solver::connect() {}

void Solver::placesandf()
{
    for (;;) {  // ends on a request for another stage
        f.doevents();
        if (f.mode == 3 || f.mode == 1 || f.mode == 0 || f.mode == -6)
            return;
    }
}
