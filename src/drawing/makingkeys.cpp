#include "drawing.h"

#include "surface/form.h"

void Drawing::makingkeys(int) {}
