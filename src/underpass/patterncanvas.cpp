#include "underpass.h"

#include "form/form.h"

// Not built yet: the dead-end test of every maze kind and the pipe return to carving.
void Underpass::makeunderpasses()
{
    if (f.mazetype == 0)
        return;
    canvasMove3d();
}

// Not built yet: the square of a 3-d or pipe pattern stays where it is.
void Underpass::canvasMove3d() {}
