/*
 * Builds the program's state for solving and placing tests, either directly in a Form or by
 * driving a Harness through its main loop. setUpMaze paints a seeded maze and sets the grid, end
 * points and colours the placing stage expects. placeStart and placeFinish then move the squares,
 * and setUpSolve repeats the solve pass's own preparation, so it must come after them. The other
 * helpers turn a Form's colours into inputs for the trail checker, and the Harness helpers
 * register steps that stand in for the generator.
 */
#include "solvefixture.h"

#include "form/form.h"

PaintedMaze setUpMaze(Form& f, int wall, unsigned seed)
{
    for (int k = 1; k <= 16; ++k)
        f.ui.Check(k).setValue(k <= 8 ? 1 : 0);
    f.palette.beginpalette();
    f.cursorcolor = f.color(1) + 3; // as the generator sets it
    f.mazetype = MazeType::Regular;
    f.shortunderpass = 1;
    f.cellw = wall;
    f.cellh = wall;
    f.stepx = wall;
    f.stepy = wall;
    // This is the same fitting loop as in paintMaze, so maxx and maxy end on the last column and
    // row the painted maze uses.
    int maxx = wall, maxy = wall;
    while (maxx + wall <= f.surface.width() - wall)
        maxx += wall;
    while (maxy + wall <= f.surface.height() - wall)
        maxy += wall;
    f.maxx = maxx;
    f.maxy = maxy;

    f.surface.setPersistent(true);
    const PaintedMaze maze = paintMaze(f.surface, wall, seed, f.color(1), f.maze(1));
    f.startx1 = maze.x1(0);
    f.starty1 = maze.y1(0);
    // Corners are inclusive, so x2 = x1 + wall - 3 gives the same wall - 2 pixel square the maze
    // carved; with wall 10 the start runs from (11, 11) to (18, 18).
    f.startx2 = f.startx1 + wall - 3;
    f.starty2 = f.starty1 + wall - 3;
    f.finishx1 = maze.x1(maze.cols - 1);
    f.finishy1 = maze.y1(maze.rows - 1);
    f.finishx2 = f.finishx1 + wall - 3;
    f.finishy2 = f.finishy1 + wall - 3;
    // The saved finish, the generator head and the current cell are all taken from the squares
    // just set, so they must follow the corner assignments.
    f.saveFinish() = Square(f.finish());
    f.gen() = Square(f.start());
    f.cell() = Square(f.start());

    f.startcolor = f.app.shiftOff(f.color(14));
    f.endcolor = f.app.shiftOff(f.color(9));
    // Both end squares sit on passage, so every colour-under field gets the passage colour.
    const int white = f.maze(1);
    f.mazecolor = white;
    f.colorunderstart = white;
    f.colorunderstartnew = white;
    f.colorunderfinish = white;
    f.colorunderfinishnew = white;
    f.mode = Mode::EndPoints;
    return maze;
}

// Changes only the corners; the colours under the square and the cell state stay as setUpMaze left
// them. Call setUpSolve afterwards so the squares are painted and the new place is taken up.
void placeStart(Form& f, const PaintedMaze& maze, int i, int j)
{
    f.startx1 = maze.x1(i);
    f.starty1 = maze.y1(j);
    f.startx2 = f.startx1 + maze.wall - 3;
    f.starty2 = f.starty1 + maze.wall - 3;
}

void placeFinish(Form& f, const PaintedMaze& maze, int i, int j)
{
    f.finishx1 = maze.x1(i);
    f.finishy1 = maze.y1(j);
    f.finishx2 = f.finishx1 + maze.wall - 3;
    f.finishy2 = f.finishy1 + maze.wall - 3;
}

void setUpSolve(Form& f)
{
    Surface& s = f.surface;
    s.setPersistent(true);
    // With endpointmode non-zero, the squares are painted only once the finish has been found.
    if (f.endpointmode == 0 || f.finishfound == 1) {
        s.fillbox(f.startx1, f.starty1, f.startx2, f.starty2, f.startcolor);
        s.fillbox(f.finishx1, f.finishy1, f.finishx2, f.finishy2, int(f.endcolor));
    }
    f.cell() = Square(f.start());
    f.last() = Square(f.cell());
    // The walker starts one pixel right of the cell's left edge, on its top row, heading right
    // (movedx 1, movedy 0).
    f.walkx = f.cellx1 + 1;
    f.walky = int(f.celly1);
    f.movedx = 1;
    f.movedy = 0;
    // The snapshot is taken after the squares are painted, so it holds them.
    f.saveSnapshot(QStringLiteral("drawing2.bmp"));
    f.pathlength = 0;
    f.bestlength = 0;
    f.solveendpointmode = int(f.endpointmode);
    f.minimized = 0;
    f.lastplaylevel = int(f.playlevel);
    // Copies of the four colour-under fields, taken before the mode switches to Solving.
    f.savecolorunderstart = int(f.colorunderstart);
    f.savecolorunderfinish = int(f.colorunderfinish);
    f.savecolorunderstartnew = int(f.colorunderstartnew);
    f.savecolorunderfinishnew = int(f.colorunderfinishnew);
    f.mode = Mode::Solving;
}

std::vector<Colour> mazeColours(const Form& f)
{
    std::vector<Colour> colours;
    for (int k = 1; k <= 16; ++k)
        colours.push_back(f.maze(k));
    return colours;
}

MazeGraph graphOf(const Form& f, const QImage& picture)
{
    // The start and end colours are added so that painted end squares count as passage and their
    // cells stay on the graph.
    std::vector<Colour> passable = mazeColours(f);
    passable.push_back(f.startcolor);
    passable.push_back(f.endcolor);
    return MazeGraph(picture, f.cellw, passable);
}

int pixelsOf(const QImage& image, Colour c)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += fromQRgb(image.pixel(x, y)) == c ? 1 : 0;
    return n;
}

SolvedPicture solvedPicture(const Form& f, const QImage& before, const QImage& after)
{
    SolvedPicture s;
    s.wall = f.cellw;
    s.before = before;
    s.after = after;
    s.mazeColours = mazeColours(f);
    // The trail is looked for in the start colour, so the start square itself reads as trail.
    s.trail = f.startcolor;
    s.finish = f.endcolor;
    s.startCorner = QPoint(f.startx1, f.starty1);
    s.finishCorner = QPoint(f.finishx1, f.finishy1);
    return s;
}

bool makingLoopRuns(Harness& h)
{
    // True only while the mode is Making and the caption starts with the creating text; neither
    // alone counts.
    return h.f.mode == Mode::Making && h.ui.caption().startsWith(QStringLiteral("The Orvendel-(creating"));
}

void makeFixtureMaze(Harness& h, int wall, unsigned seed)
{
    // wall and seed are copied into the action because it may run after this call has returned.
    h.when([&h] { return makingLoopRuns(h); },
           [&h, wall, seed] {
               Form& f = h.f;
               // Paints straight onto the harness surface, then sets the state the generator
               // leaves behind: cursor colour, maze colour, cell on the start and mode EndPoints.
               paintMaze(h.surface, wall, seed, f.color(1), f.maze(1));
               f.shortunderpass = 1;
               f.cursorcolor = f.color(1) + 3;
               f.mazecolor = int(f.maze(1));
               f.cell() = Square(f.start());
               f.mode = Mode::EndPoints;
           });
}

void drawPicture(Harness& h)
{
    h.then([&h] {
        Surface& s = h.surface;
        s.setPersistent(true);
        // Colour 9 fills everything, then colour 1 fills the inside, leaving a five-pixel frame.
        // Persistence is on only for these two fills.
        s.fillbox(0, 0, s.width() - 1, s.height() - 1, h.f.color(9));
        s.fillbox(5, 5, s.width() - 6, s.height() - 6, h.f.color(1));
        s.setPersistent(false);
    });
}

void toPlacing(Harness& h, int wall, unsigned seed)
{
    h.begin();
    drawPicture(h);
    h.then([&h] { h.f.mode = Mode::Making; });
    makeFixtureMaze(h, wall, seed);
    // Waits until the caption shows the placing text, which means the fixture maze was taken as
    // finished.
    h.when([&h] { return h.ui.caption() == QStringLiteral("The Orvendel-(placing start and finish)"); });
}

LoopEnd runDirect(Harness& h, const std::function<void()>& loop, long passLimit)
{
    // The limit is counted from the current pass count, so it allows passLimit more passes however
    // many the harness has already run.
    h.platform.passLimit = h.platform.passes + passLimit;
    try {
        // Each of the three exceptions below maps to its own LoopEnd, and a normal return gives
        // Returned. Any other exception goes on to the caller.
        loop();
    } catch (const ScriptedPlatform::ScriptDone&) {
        return LoopEnd::ScriptDone;
    } catch (const ScriptedPlatform::PassLimit&) {
        return LoopEnd::PassLimit;
    } catch (const ProgramEnd&) {
        return LoopEnd::ProgramEnded;
    }
    return LoopEnd::Returned;
}
