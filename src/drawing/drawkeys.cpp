#include "drawing.h"

#include "surface/form.h"

void Drawing::patternkeys(int) {}
void Drawing::drawingkeys(int) {}
