#include "drawing.h"

#include "surface/form.h"

void Drawing::placingkeys(int) {}
void Drawing::playkeys(int) {}
