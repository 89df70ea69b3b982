#pragma once

// The window's whole menu bar: X(name, parent, caption, state at creation). Items listed after
// their parent, in menu order; ROOT is the menu bar. The captions are the program's own,
// blanks included.
#define ORVENDEL_MENU_TREE(X)                                                                                          \
    X(drawingt, ROOT, "Options", 0)                                                                                    \
    X(importdrawing, drawingt, "Import Bitmap", 0)                                                                     \
    X(ndrawing, drawingt, "New Orvendel Drawing", 0)                                                                   \
    X(rmazes, ndrawing, "regular 2-d mazes", 0)                                                                        \
    X(mazes3d1, ndrawing, "3d-mazes", 0)                                                                               \
    X(mazes3d, ndrawing, "3d-pipe-mazes", 0)                                                                           \
    X(newwallsize, ndrawing, "New drawing and new wall size(in pixels)", 0)                                            \
    X(sdrawing, drawingt, "Save Orvendel Drawing", 0)                                                                  \
    X(ldrawing, drawingt, "Load Orvendel Drawing", 0)                                                                  \
    X(createreg, drawingt, "Create regular 2-d mazes inside drawing", Ticked)                                          \
    X(create3d, drawingt, "Create 3d-mazes inside drawing", 0)                                                         \
    X(create3dpipe, drawingt, "Create 3d-pipe-mazes inside drawing", 0)                                                \
    X(changewallsize, drawingt, "Change wall size", 0)                                                                 \
    X(choosew, drawingt, "Edit Colors", 0)                                                                             \
    X(selectcolor, drawingt, "Select color", 0)                                                                        \
    X(resetcolors, drawingt, "Reset all colors", 0)                                                                    \
    X(drawingon, drawingt, "Drawing on", 0)                                                                            \
    X(drawingoff, drawingt, "Drawing off", 0)                                                                          \
    X(multdrawing, drawingt, "Symmetrical-drawing-mode", 0)                                                            \
    X(turnsoff, multdrawing, "(0)-Symmetrical drawing off", Ticked)                                                    \
    X(horizontal, multdrawing, "(1)-Horizontal ", 0)                                                                   \
    X(vertical, multdrawing, "(2)-Vertical", 0)                                                                        \
    X(way4, multdrawing, "(3)-4 way symmetrical", 0)                                                                   \
    X(quit2, drawingt, "Quit to Main Menu", 0)                                                                         \
    X(printoptions, ROOT, "Print-Options", 0)                                                                          \
    X(printfff, printoptions, "print the window", 0)                                                                   \
    X(printwithsolutions, printoptions, "print mazes(with answers)", 0)                                                \
    X(printnosolutions, printoptions, "print mazes(without answers)", 0)                                               \
    X(stopallprintings, printoptions, "stop all printings", 0)                                                         \
    X(printing, printoptions, "", Hidden | Disabled)                                                                   \
    X(maze, ROOT, "Maze Options", 0)                                                                                   \
    X(backtodrawing, maze, "Go back to Drawing", 0)                                                                    \
    X(newmaze, maze, "New maze ", 0)                                                                                   \
    X(nrefresh, maze, "New maze and refresh picture", Hidden)                                                          \
    X(backtomaze, maze, "Go back to Maze", 0)                                                                          \
    X(sandf, maze, "Place start and finish", 0)                                                                        \
    X(rfinish, maze, "Reset end-points", 0)                                                                            \
    X(solvemaze, maze, "Solve maze", 0)                                                                                \
    X(mpdrawing, maze, "Make current maze part of every maze", 0)                                                      \
    X(mazemodes, ROOT, "Maze Settings", 0)                                                                             \
    X(generatemode, mazemodes, "Maze creation", 0)                                                                     \
    X(ugenerate, generatemode, "(1)-User creates maze", Ticked)                                                        \
    X(cgenerate, generatemode, "(2)-Computer creates maze", 0)                                                         \
    X(playmode, mazemodes, "Play options", 0)                                                                          \
    X(playmodeoff, playmode, "(0)-off (computer finds solutions)", Ticked)                                             \
    X(easymode, playmode, "(1)-easy", 0)                                                                               \
    X(hardmode, playmode, "(2)-hard", 0)                                                                               \
    X(leavetrail, playmode, "Leave trail", Ticked)                                                                     \
    X(answermode, mazemodes, "End-point-options", 0)                                                                   \
    X(userplace, answermode, "(0)-User places the finish", Ticked)                                                     \
    X(largestsolution, answermode, "(1)-Computer finds largest solution from start", 0)                                \
    X(includeunderpasses, answermode, "(2)-Computer finds largest solution (include underpasses)", 0)                  \
    X(mostunderpasses, answermode, "(3)-Computer finds most underpasses from start", 0)                                \
    X(mazemode1, mazemodes, "3d-maze-difficulty", 0)                                                                   \
    X(pnormal, mazemode1, "(1)-Paths normal size", Ticked)                                                             \
    X(plarge, mazemode1, "(2)-Paths large", 0)                                                                         \
    X(ghdfdf, mazemode1, "Level of Difficulty:", 0)                                                                    \
    X(mode1, mazemode1, "          1", 0)                                                                              \
    X(mode2, mazemode1, "          2", 0)                                                                              \
    X(mode3, mazemode1, "          3", 0)                                                                              \
    X(mode4, mazemode1, "          4", Ticked)                                                                         \
    X(mode5, mazemode1, "          5", 0)                                                                              \
    X(mode6, mazemode1, "          6", 0)                                                                              \
    X(lengthp, mazemodes, "Length of underpasses", 0)                                                                  \
    X(pthick, lengthp, "Short", Ticked)                                                                                \
    X(pthin, lengthp, "Long", 0)                                                                                       \
    X(autominimize, mazemodes, "Auto-minimize (Greatly speeds execution)", 0)                                          \
    X(aon, autominimize, "on", 0)                                                                                      \
    X(aoff, autominimize, "off", Ticked)                                                                               \
    X(kdtfrfj, mazemodes, "Pattern settings", 0)                                                                       \
    X(dontusepattern, kdtfrfj, "Use default (no pattern) for making maze", 0)                                          \
    X(usepattern, kdtfrfj, "Use user-editable pattern for making maze", Ticked)                                        \
    X(crnd1, kdtfrfj, "Create random identical patterns for every maze", 0)                                            \
    X(fgjjkhj, mazemodes, "Random pattern settings", 0)                                                                \
    X(maxrnd, fgjjkhj, "Random patterns are allways size \"5\"", Ticked)                                               \
    X(usernd, fgjjkhj, "Random patterns are any size from \"1\" to \"5\"", 0)                                          \
    X(srndpatterns, mazemodes, "Change maximum size of random patterns", 0)                                            \
    X(ghdfrjkg, mazemodes, "Fill options", 0)                                                                          \
    X(gofinish, ghdfrjkg, "Fill entire drawing with maze", Ticked)                                                     \
    X(stopfinish, ghdfrjkg, "Make maze only until start and finish are reached", 0)                                    \
    X(resetsettings, mazemodes, "Reset all maze settings", 0)                                                          \
    X(patterns, ROOT, "Patterns", 0)                                                                                   \
    X(editpatterns, patterns, "Edit left pattern", 0)                                                                  \
    X(rightpattern, patterns, "Edit right pattern", 0)                                                                 \
    X(uppattern, patterns, "Edit up pattern", 0)                                                                       \
    X(downpattern, patterns, "Edit down pattern", 0)                                                                   \
    X(crpattern, patterns, "Create random pattern", Hidden)                                                            \
    X(resetpattern, patterns, "Reset current pattern", 0)                                                              \
    X(resetpatterns, patterns, "Reset all patterns", 0)                                                                \
    X(makeidentical, patterns, "Make all patterns identical", 0)                                                       \
    X(savepatterns, patterns, "Save pattern", 0)                                                                       \
    X(loadpatterns, patterns, "Load pattern", 0)                                                                       \
    X(exitpattern, patterns, "Exit pattern editor", 0)                                                                 \
    X(help, ROOT, "Instructions", Disabled)                                                                            \
    X(fddf, help, "Filling a bounded area with color:", Disabled)                                                      \
    X(jkjk, fddf, "{Click the mouse button on a point}", 0)                                                            \
    X(keysdrawing, help, "Keys for drawing", 0)                                                                        \
    X(menu4, keysdrawing, "Press \"I\",\"k\",\"J\", or \"l\" to move in any direction in small steps", 0)              \
    X(menu5, keysdrawing, "(Use the numeric keypad to move in larger steps)", 0)                                       \
    X(menu6, keysdrawing, "Press \"w\", \"a\", \"s\", and \"d\" to increase the size of your square", 0)               \
    X(menu7, keysdrawing, "Press \"t\",  \"f\", \"g\", and \"h\" to decrease the size of your square", 0)              \
    X(menu3, keysdrawing, "Press \"x\" or \"z\" to change colors forwards or backwards", 0)                            \
    X(menu1, keysdrawing, "Press \".\" to switch to drawing with background colors", 0)                                \
    X(menu2, keysdrawing, "Press \",\" to switch to drawing with border colors", 0)                                    \
    X(dfdfg, keysdrawing, "Press \"/\" to turn drawing on or off", 0)                                                  \
    X(yijhyujkh, keysdrawing, "Press \"m\" or \"n\" to fill the screen with a different border color", 0)              \
    X(keyspattern, help, "Keys for making pattern", Hidden)                                                            \
    X(k7867, keyspattern, "Use the numeric keypad to create pattern", 0)                                               \
    X(k5676, keyspattern, "Press \"g\" to allow movement back across pattern", 0)                                      \
    X(keysmaze, help, "Keys for making your maze ", 0)                                                                 \
    X(menu8, keysmaze, "Press \"J\" to toggle maze creation from computer to player", 0)                               \
    X(menu9, keysmaze, "(Use the numeric keypad to create maze)", 0)                                                   \
    X(pressghh, keysmaze, "Press \"g\" to allow movement back across maze", 0)                                         \
    X(ksandf, help, "Keys for placing start and finish", 0)                                                            \
    X(menu10, ksandf, "Press \"i\",\"k\",\"J\", or \"l\" to move the start square", 0)                                 \
    X(menu11, ksandf, "Use the numeric keypad to move the end square", 0)                                              \
    X(bd, ksandf, "Press \"x\" or \"z\" to move start color up or down", 0)                                            \
    X(be, ksandf, "Press \"m\" or \"n\" to move end color up or down", 0)                                              \
    X(keysanswer, help, "Keys for solving maze", 0)                                                                    \
    X(ghgjjy, keysanswer, "Use the numeric keypad to move (If playmode is on)", 0)
