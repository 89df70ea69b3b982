// The benchmarks' floors stand for the program's loops only while they make the same turns and
// the same picture: checked here on small surfaces, against the real generator and solver.

#include "support/countingplatform.h"
#include "support/makingfixture.h"
#include "support/solvefixture.h"

#include "app/program.h"
#include "form/form.h"
#include "generatorfloor.h"
#include "solverfloor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The program headless on a small surface, in a working directory of its own.
class Headless
{
    struct WorkingDirectory
    {
        WorkingDirectory() { QDir::setCurrent(dir.path()); }
        ~WorkingDirectory() { QDir::setCurrent(previous); }
        QString previous = QDir::currentPath();
        QTemporaryDir dir;
    } work; // first: the program starts inside it

public:
    Headless(int width, int height) { program.surface.resize(width, height); }
    CountingPlatform platform;
    Program program{platform};
    Form& f = program.form;
};

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

constexpr Colour black = 0x000000, grey = 0x808080, white = 0xFFFFFF, red = 0x0000FF;

struct MakingCase
{
    const char* name;
    int width, height, wall;
    unsigned seed;
    std::function<void(Form&)> setup;
    int mazetype = MazeType::Regular;
    bool longTunnels = false;
};

void PrintTo(const MakingCase& c, std::ostream* os)
{
    *os << c.name;
}

// The 3-d settings and pattern files of the underpass cases.
std::function<void(Form&)> level(int difficulty, int pathsize = 1)
{
    return [=](Form& f) {
        f.difficulty = difficulty;
        f.pathsize = pathsize;
    };
}
void twoRegions(Form& f)
{
    f.maze(1) = red;
    f.surface.fillbox(f.surface.width() / 2, 10, f.surface.width() - 11, f.surface.height() - 11, black);
}

const MakingCase makingCases[] = {
    {"FramedRegionWall5", 160, 120, 5, 1, {}},
    {"FramedRegionWall10", 240, 160, 10, 2, {}},
    // Two regions with their own passage colours, and a border line crossed only by hopping onto
    // the maze cell beyond it.
    {"TwoRegionsAndAHop", 200, 150, 10, 3,
     [](Form& f) {
         f.maze(1) = red;
         f.surface.fillbox(100, 10, 189, 139, black);
         f.surface.fillbox(60, 10, 69, 139, grey);
         f.surface.fillbox(71, 71, 78, 78, white);
     }},
    // Patterns longer than one step, with rejected codes and pauses, broken off when blocked.
    {"PatternsWithPauses", 160, 120, 5, 4,
     [](Form& f) {
         writeFile(QStringLiteral("Left.pt"), "1,1,4,2,5,3,9999,88\r\n");
         writeFile(QStringLiteral("Right.pt"), "2,,3,3,1,9999,88\r\n");
         writeFile(QStringLiteral("up.pt"), "3,5,5,4,1,1,9999,88\r\n");
         writeFile(QStringLiteral("down.pt"), "4,4,2,1,3\r\n");
         f.patbreak = 1;
     }},
    // 3d-mazes and 3d-pipe-mazes with short and long underpasses: every level of difficulty, the
    // larger path size that keeps watching a refused dive, two regions met by tunnels, and
    // patterns that a wandering head suspends and resumes.
    {"ThreeDLevel4", 240, 160, 10, 1, level(4), MazeType::Maze3d},
    {"ThreeDLevel1", 240, 160, 10, 2, level(1), MazeType::Maze3d},
    {"ThreeDLevel2", 240, 160, 10, 3, level(2), MazeType::Maze3d},
    {"ThreeDLevel3LargePaths", 240, 160, 10, 4, level(3, 2), MazeType::Maze3d},
    {"ThreeDLevel5", 200, 150, 10, 5, level(5), MazeType::Maze3d},
    {"ThreeDLevel6TwoRegions", 240, 160, 10, 6,
     [](Form& f) {
         level(6)(f);
         twoRegions(f);
     },
     MazeType::Maze3d},
    {"ThreeDWall5", 160, 120, 5, 7, level(4), MazeType::Maze3d},
    {"ThreeDWall10Patterns", 240, 160, 10, 7,
     [](Form& f) {
         level(4)(f);
         writeFile(QStringLiteral("3dLeft.pt"), "1,1,4,2,3\r\n");
         writeFile(QStringLiteral("3dRight.pt"), "2,2,3,3,1,9999,88\r\n");
         writeFile(QStringLiteral("3dup.pt"), "3,5,4,1,1,9999,88\r\n");
     },
     MazeType::Maze3d},
    {"ShortPipes", 240, 160, 10, 8, level(4), MazeType::Pipe3d},
    {"ShortPipesLevel2LargePaths", 240, 160, 10, 9, level(2, 2), MazeType::Pipe3d},
    {"LongPipes", 240, 160, 10, 10, level(4), MazeType::Pipe3d, true},
    {"LongPipesLevel6TwoRegions", 240, 160, 10, 11,
     [](Form& f) {
         level(6)(f);
         twoRegions(f);
     },
     MazeType::Pipe3d, true},
    {"LongPipesPatterns", 240, 160, 10, 12,
     [](Form& f) {
         level(3)(f);
         writeFile(QStringLiteral("3dpipeLeft.pt"), "1,4,1,3,9999,88\r\n");
         writeFile(QStringLiteral("3dpipedown.pt"), "4,4,2,5,1\r\n");
     },
     MazeType::Pipe3d, true},
};

class GeneratorFloorCase : public testing::TestWithParam<MakingCase>
{
};

TEST_P(GeneratorFloorCase, MakesTheSameTurnsAndPicture)
{
    const MakingCase& c = GetParam();
    Headless run(c.width, c.height);
    Form& f = run.f;
    f.app.mbsub();
    f.palette.beginpalette();
    f.patterns.resetallpatternfiles();
    paintFramedRegion(f, c.wall);
    if (c.setup)
        c.setup(f);
    if (c.mazetype == MazeType::Regular)
        prepareMaking(f, c.wall);
    else
        prepareTunnelMaking(f, c.wall, c.mazetype, c.longTunnels);

    GeneratorFloor floor(f, c.seed);
    ASSERT_EQ(floor.unsupported(), QString());
    run.platform.seed(c.seed);
    f.generator.makemaze();
    ASSERT_EQ(f.mode, Mode::EndPoints);

    EXPECT_EQ(floor.run(run.platform.passes + 1), run.platform.passes);
    EXPECT_EQ(differingPixels(floor.picture(), f.surface.persistentImage()), 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, GeneratorFloorCase, testing::ValuesIn(makingCases),
                         [](const testing::TestParamInfo<MakingCase>& p) { return std::string(p.param.name); });

// Passages right of the middle column, the gap before it included, in a second maze colour:
// the trail that is taken back must give each its own colour again.
void recolourRightHalf(Form& f, const PaintedMaze& maze)
{
    f.maze(2) = red;
    Surface& s = f.surface;
    for (int y = 0; y < s.height(); ++y)
        for (int x = maze.x1(maze.cols / 2) - 2; x < s.width(); ++x)
            if (s.point(x, y) == f.maze(1))
                s.pset(x, y, red);
}

struct SolveCase
{
    int wall;
    unsigned seed;
    bool twoColours;
};

// The program solves (or searches) from the state it is in; the floor, made from the same state
// first, must make the same passes, picture and finish.
void expectSameSolve(Headless& run, bool search)
{
    Form& f = run.f;
    SolverFloor floor(f);
    ASSERT_EQ(floor.unsupported(), QString());
    const long long before = run.platform.passes;
    run.platform.done = [&f] { return f.mode == Mode::Solved; };
    try {
        f.solver.solvingmaze();
    } catch (const LoopDone&) {
    }
    ASSERT_EQ(f.mode, search ? Mode::EndPoints : Mode::Solved);

    const long long passes = run.platform.passes - before;
    EXPECT_EQ(floor.run(passes + 1), passes);
    EXPECT_EQ(floor.unsupported(), QString());
    EXPECT_EQ(differingPixels(floor.picture(), f.surface.persistentImage()), 0);
    EXPECT_EQ(floor.finishX(), f.finishx1);
    EXPECT_EQ(floor.finishY(), f.finishy1);
}

// The computer's solve, and its search for the finish from a start on the corner or inside the
// maze, on mazes of several wall sizes.
TEST(SolverFloor, MakesTheSamePassesPictureAndFinish)
{
    const SolveCase cases[] = {{5, 1, false}, {6, 2, false}, {10, 3, false}, {5, 4, true}, {10, 5, true}};
    for (const SolveCase& c : cases)
        for (const bool search : {false, true}) {
            SCOPED_TRACE(testing::Message() << "wall " << c.wall << ", seed " << c.seed << ", two colours "
                                            << c.twoColours << ", search " << search);
            Headless run(200, 150);
            Form& f = run.f;
            const PaintedMaze maze = setUpMaze(f, c.wall, c.seed);
            if (c.twoColours)
                recolourRightHalf(f, maze);
            if (search) {
                if (c.seed > 1)
                    placeStart(f, maze, int(c.seed * 7) % maze.cols, int(c.seed * 3) % maze.rows);
                f.endpointmode = 1;
                f.finishfound = 0;
                f.solver.placesandf();
            }
            setUpSolve(f);

            expectSameSolve(run, search);
        }
}

// The computer's solve of 3d-mazes and 3d-pipe-mazes with short and long underpasses, made by
// the generator, and its search for the finish from the start, on several seeds and levels.
TEST(SolverFloor, MakesTheSamePassesAcrossUnderpasses)
{
    const struct
    {
        int mazetype;
        bool longTunnels;
        int difficulty;
        unsigned seed;
    } cases[] = {{MazeType::Maze3d, false, 4, 1}, {MazeType::Maze3d, false, 6, 2}, {MazeType::Maze3d, false, 2, 3},
                 {MazeType::Pipe3d, false, 4, 4}, {MazeType::Pipe3d, false, 6, 5}, {MazeType::Pipe3d, true, 4, 6},
                 {MazeType::Pipe3d, true, 6, 7},  {MazeType::Pipe3d, true, 3, 8}};
    for (const auto& c : cases)
        for (const bool search : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.mazetype << ", long " << c.longTunnels << ", level "
                                            << c.difficulty << ", seed " << c.seed << ", search " << search);
            Headless run(240, 160);
            Form& f = run.f;
            f.app.mbsub();
            f.palette.beginpalette();
            f.patterns.resetallpatternfiles();
            paintFramedRegion(f, 10);
            f.difficulty = c.difficulty;
            prepareTunnelMaking(f, 10, c.mazetype, c.longTunnels);
            run.platform.seed(c.seed);
            f.generator.makemaze();
            ASSERT_EQ(f.mode, Mode::EndPoints);
            prepareTunnelSolve(f);
            if (search) {
                f.endpointmode = 1;
                f.finishfound = 0;
                f.solver.placesandf();
                setUpSolve(f);
            }

            expectSameSolve(run, search);
        }
}

} // namespace
