#pragma once

#include "surface/state.h"

// What each of the 88 items of a drawing's settings record is: the field it is written from, how
// the program types it, what values the program can write there, and what a load does with it.
namespace recorditems {

enum class Width
{
    Number, // an untyped field: may be empty, may carry a fraction
    Short,  // a 16-bit integer
    Long,   // a 32-bit integer
    Single, // a 32-bit float
};

enum class Rule
{
    Any,
    Coordinate, // a pixel position within reach of any window
    Rgb,        // an RGB number
    WallSize,   // 5 to 50
    PitchX,     // the wall size in x or twice it
    PitchY,     // the same in y
    MazeKind,   // 0 to 2
    Drawing,    // the drawing stage, the only one a save is offered in
    Role,       // a role box: 0 or 1
    RandomSize, // 2 to 99
};

enum class Load
{
    Numeric, // the field takes the number; an empty item gives 0
    AsRead,  // the field takes the item as it is; an empty item leaves it never written
    Ignored, // read and dropped
    Own,     // no field of its own: the load says what it does
};

struct Entry
{
    Var State::*field;
    Width width;
    Rule rule;
    Load load;
};

using enum Width;
using enum Rule;
using enum Load;

// Item k at index k - 1.
inline constexpr Entry entries[] = {
    {&State::cellx1, Number, Coordinate, Numeric},   // 1
    {&State::celly1, Number, Coordinate, Numeric},   // 2
    {&State::cellx2, Number, Coordinate, Numeric},   // 3
    {&State::celly2, Number, Coordinate, Numeric},   // 4
    {&State::drawcolor, Number, Rgb, Numeric},       // 5
    {&State::startx1, Number, Coordinate, Numeric},  // 6
    {&State::starty1, Number, Coordinate, Numeric},  // 7
    {&State::startx2, Number, Coordinate, Numeric},  // 8
    {&State::starty2, Number, Coordinate, Numeric},  // 9
    {nullptr, Long, Rgb, Own},                       // 10 startcolor
    {&State::finishx1, Number, Coordinate, Numeric}, // 11
    {&State::finishy1, Number, Coordinate, Numeric}, // 12
    {&State::finishx2, Number, Coordinate, Numeric}, // 13
    {&State::finishy2, Number, Coordinate, Numeric}, // 14
    {&State::endcolor, Number, Rgb, Numeric},        // 15
    {&State::cellw, Number, WallSize, Numeric},      // 16
    {&State::cellh, Number, WallSize, Numeric},      // 17
    {&State::stepx, Number, PitchX, Numeric},        // 18
    {&State::stepy, Number, PitchY, Numeric},        // 19
    {&State::mazetype, Number, MazeKind, Numeric},   // 20
    {&State::difficulty, Number, Any, AsRead},       // 21
    {&State::mode, Number, Drawing, Numeric},        // 22
    {&State::drawoff, Number, Any, Numeric},         // 23
    {&State::mazecolor, Number, Rgb, Numeric},       // 24
    {&State::playlevel, Number, Any, Numeric},       // 25
    {&State::endpointmode, Number, Any, Numeric},    // 26
    {nullptr, Short, Any, Own},                      // 27 notrail
    {&State::creator, Number, Any, Numeric},         // 28
    {&State::pathsize, Number, Any, Numeric},        // 29
    {&State::automin, Number, Any, Numeric},         // 30
    {nullptr, Single, Any, Ignored},                 // 31 surface width
    {nullptr, Single, Any, Ignored},                 // 32 surface height
    {nullptr, Short, Any, Ignored},                  // 33 window state
    {nullptr, Single, Any, Ignored},                 // 34 window left, twips
    {nullptr, Single, Any, Ignored},                 // 35 window top
    {nullptr, Single, Any, Ignored},                 // 36 window height
    {nullptr, Single, Any, Ignored},                 // 37 window width
    {&State::symmetry, Number, Any, Numeric},        // 38
    {nullptr, Short, Role, Own},                     // 39 role box 1
    {nullptr, Short, Role, Own},                     // 40
    {nullptr, Short, Role, Own},                     // 41
    {nullptr, Short, Role, Own},                     // 42
    {nullptr, Short, Role, Own},                     // 43
    {nullptr, Short, Role, Own},                     // 44
    {nullptr, Short, Role, Own},                     // 45
    {nullptr, Short, Role, Own},                     // 46
    {nullptr, Short, Role, Own},                     // 47
    {nullptr, Short, Role, Own},                     // 48
    {nullptr, Short, Role, Own},                     // 49
    {nullptr, Short, Role, Own},                     // 50
    {nullptr, Short, Role, Own},                     // 51
    {nullptr, Short, Role, Own},                     // 52
    {nullptr, Short, Role, Own},                     // 53
    {nullptr, Short, Role, Own},                     // 54 role box 16
    {nullptr, Long, Rgb, Own},                       // 55 window colour
    {&State::individualmaze, Number, Any, Numeric},  // 56
    {nullptr, Number, Rgb, Own},                     // 57 maze colour 1
    {nullptr, Number, Rgb, Own},                     // 58
    {nullptr, Number, Rgb, Own},                     // 59
    {nullptr, Number, Rgb, Own},                     // 60
    {nullptr, Number, Rgb, Own},                     // 61
    {nullptr, Number, Rgb, Own},                     // 62
    {nullptr, Number, Rgb, Own},                     // 63
    {nullptr, Number, Rgb, Own},                     // 64
    {nullptr, Number, Rgb, Own},                     // 65
    {nullptr, Number, Rgb, Own},                     // 66
    {nullptr, Number, Rgb, Own},                     // 67
    {nullptr, Number, Rgb, Own},                     // 68
    {nullptr, Number, Rgb, Own},                     // 69
    {nullptr, Number, Rgb, Own},                     // 70
    {nullptr, Number, Rgb, Own},                     // 71
    {nullptr, Number, Rgb, Own},                     // 72 maze colour 16
    {&State::patuse, Number, Any, Numeric},          // 73
    {&State::stoptofinish, Number, Any, Numeric},    // 74
    {&State::patbreak, Number, Any, Numeric},        // 75
    {&State::rndmax, Number, RandomSize, Numeric},   // 76
    {&State::rndcount, Number, Any, Numeric},        // 77
    {&State::rndpatmode, Number, Any, Numeric},      // 78
    {&State::rndleft, Number, Any, Numeric},         // 79
    {&State::rndright, Number, Any, Numeric},        // 80
    {&State::rndup, Number, Any, Numeric},           // 81
    {&State::rnddown, Number, Any, Numeric},         // 82
    {&State::rndany, Number, Any, Numeric},          // 83
    {&State::rndback, Number, Any, Numeric},         // 84
    {&State::imported, Number, Any, Numeric},        // 85
    {&State::backcolor, Number, Rgb, AsRead},        // 86
    {&State::bordercolor, Number, Rgb, AsRead},      // 87
    {nullptr, Number, Any, Own},                     // 88 underpass length
};
static_assert(std::size(entries) == 88);

inline const Entry& entry(int k)
{
    return entries[k - 1];
}

constexpr int firstRole = 39, firstMaze = 57;
constexpr int windowColour = 55, startColour = 10, trail = 27, underpassLength = 88;

} // namespace recorditems
