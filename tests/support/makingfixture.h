#pragma once

#include "surface/colour.h"

class Form;

// The picture of the making benchmark on the whole surface: one navy region inside a yellow
// frame one wall wide.
void paintFramedRegion(Form& f, int wall);

// What the maze pass leaves before it calls the generator for the computer: the surface's
// picture saved as the base snapshot, the grid of the wall size over the whole surface, the start
// (and the generation square) on the first cell and the finish on the last one, no pattern in
// use and the whole drawing filled.
void prepareMaking(Form& f, int wall);
