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

// The same for a 3d-maze or a 3d-pipe-maze with short or long
// underpasses: a pipe maze's cells are two wall sizes apart, and the finish stands on the last
// cell of the grid before the frame's last wall.
void prepareTunnelMaking(Form& f, int wall, int mazetype, bool longTunnels);

// A finished maze of the kind on the surface, as placing leaves it for a computer solve: the end
// points settled on the maze in their colours, the head and the walker on the start.
void prepareTunnelSolve(Form& f);
