#pragma once

// The four ways a square moves on the surface, numbered as the move codes and the direction
// pattern files number them.
enum class Direction
{
    Left = 1,
    Right,
    Up,
    Down
};
