#pragma once

#include "harness.h"
#include "mazechecker.h"
#include "trailchecker.h"

#include <functional>

// Mazes as a user asks for them: from "Click to Begin", a picture painted at the given wall size,
// the kind chosen with its "Create ... inside drawing" command, the 3-d settings set from the
// menus, "(2)-Computer creates maze" and "New maze ".
struct TunnelMazeRequest
{
    int kind = MazeType::Maze3d; // a regular maze gets no 3-d settings
    bool longTunnels = false;
    int level = 4;
    int pathsize = 1;
    int wall = 10;
    std::function<void(Surface&)> painter;
    // Form fields to set with the picture, as a loaded drawing would (maze colours, ...).
    std::function<void(Form&)> setup = {};
    // Passages of an earlier maze in the base picture (see keepEarlierMaze).
    std::function<void(Surface&)> earlierMaze = {};
};
Harness& requestTunnelMaze(Harness& h, const TunnelMazeRequest& r);

// Passages in the passage colour, painted into the base picture "drawing1b.bmp" once making has
// begun, as "Make current maze part of every maze" keeps a maze there. A picture drawn with them
// would not do: the picture checks move the maze colours off every colour the picture holds.
Harness& keepEarlierMaze(Harness& h, const std::function<void(Surface&)>& painter);

// True once the given number of event passes has gone by since the condition was first asked.
std::function<bool()> afterPasses(Harness& h, long passes);

// The checker on the finished maze the program saved ("drawing3.bmp" on "drawing1b.bmp").
MazeReport checkSavedTunnelMaze(const Harness& h, const TunnelMazeRequest& r);
// The trail of a solve on the maze saved before it ("drawing2.bmp") and the surface now.
SolvedPicture solvedTunnelMaze(const Harness& h, const TunnelMazeRequest& r);
