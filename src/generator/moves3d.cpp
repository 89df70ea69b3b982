#include "generator.h"

#include "form/form.h"

// The moves of 3d-mazes and 3d-pipe-mazes are not built yet: these keep their places in the turn,
// and a head of those kinds stays where it is.

void Generator::pipeRecolour() {}

Generator::Stage Generator::pipeWanderTest(bool& moveOn)
{
    moveOn = true;
    return Stage::Menus;
}

Generator::Stage Generator::maze3dmove()
{
    return Stage::Menus;
}
