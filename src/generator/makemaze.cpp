#include "generator.h"

#include "surface/form.h"

void Generator::connect() {}

void Generator::makemaze()
{
    f.stopmaking = 0;
    for (;;) {  // ends on a finished maze or a request for another stage
        f.doevents();
        if (f.mode == 2 || f.mode == 0 || f.mode == -6 || f.stopmaking == 1)
            return;
    }
}
