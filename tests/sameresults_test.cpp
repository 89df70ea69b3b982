/*
 * Checks that seeded mazes of each kind come out pixel-for-pixel identical to recorded results,
 * both after being made and after the computer solves them. Each Recorded case paints its regions,
 * requests a tunnel maze and scripts the harness. The script hashes drawing3.bmp once end-point
 * placing is reached, then starts the solve and waits for the solved mode. An optional step
 * triggers the case's end-point option. digest reduces a picture to 24 hex characters, so the
 * recorded strings are compared directly.
 */
#include "support/tunnelmaze.h"

#include "form/form.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

constexpr Colour yellow = 0x00FFFF, navy = 0x800000, black = 0x000000, red = 0x0000FF;

// Seeded mazes of every kind, made, given their finish and solved by the computer. The pictures
// were recorded once; work on speed must leave every one of them byte for byte as it is. A
// deliberate change of what the program draws records them again.
struct Recorded
{
    const char* name;
    TunnelMazeRequest request;
    const char* endpoint; // the end-point option chosen before the maze
    // Handed to the Harness constructor, so each case replays the same random choices.
    unsigned seed;
    const char* made;   // the finished maze, "drawing3.bmp"
    const char* solved; // the picture once solved
};

// Leaves a 10-pixel yellow frame around two halves: on 240 by 160, navy covers x 10 to 119 and
// black covers x 120 to 229, both on rows 10 to 149.
void twoRegions(Surface& s)
{
    s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
    s.fillbox(10, 10, s.width() / 2 - 1, s.height() - 11, navy);
    s.fillbox(s.width() / 2, 10, s.width() - 11, s.height() - 11, black);
}

// Leaves a 5-pixel yellow frame: on 240 by 160, navy fills x 5 to 234 and y 5 to 154.
void oneRegion(Surface& s)
{
    s.fillbox(0, 0, s.width() - 1, s.height() - 1, yellow);
    s.fillbox(5, 5, s.width() - 6, s.height() - 6, navy);
}

void redInNavy(Form& f)
{
    f.maze(2) = red;
}

void randomPatterns(Form& f)
{
    f.rndpatmode = 5;
}

// Hashes only the first width times 4 bytes of each scan line, so any row padding stays out of the
// digest. This requires a 32-bit format. Only the first 24 hex characters, 12 bytes of the
// SHA-256, are kept.
QString digest(const QImage& image)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
    return QString::fromLatin1(hash.result().toHex().left(24));
}

QString fileDigest(const Harness& h, const QString& file)
{
    // Converting to RGB32 first gives every loaded picture the 4 bytes per pixel that digest
    // reads.
    return digest(h.picture(file).convertToFormat(QImage::Format_RGB32));
}

class SameResults : public testing::TestWithParam<Recorded>
{
};

// Lets gtest show the case name instead of dumping the struct's raw bytes.
void PrintTo(const Recorded& r, std::ostream* os)
{
    *os << r.name;
}

TEST_P(SameResults, PicturesStayByteForByte)
{
    const Recorded& r = GetParam();
    Harness h(240, 160, r.seed);
    QString made;
    requestTunnelMaze(h, r.request);
    // Once end points are being placed, the made maze's digest is taken and the computer solve is
    // started. The run then continues until the solved mode is reached.
    h.when([&h] { return h.f.mode == Mode::EndPoints; },
           [&] {
               made = fileDigest(h, QStringLiteral("drawing3.bmp"));
               h.ui.solvemaze.trigger();
           })
        .when([&h] { return h.f.mode == Mode::Solved; });
    if (QByteArrayView(r.endpoint) != "userplace") {
        MenuItem* const option =
            QByteArrayView(r.endpoint) == "largestsolution" ? &h.ui.largestsolution : &h.ui.mostunderpasses;
        // Adds an always-ready step that triggers the case's option. It is inserted three entries
        // before the script's end, so it runs ahead of the last steps queued. With "userplace"
        // nothing is added.
        h.platform.script.insert(h.platform.script.end() - 3, {[] { return true; }, [option] { option->trigger(); }});
    }
    // 3'000'000 is the limit given to run; reaching it, or any other outcome, aborts before the
    // digests are compared.
    ASSERT_EQ(h.run(3'000'000), Harness::Outcome::ScriptDone);
    EXPECT_EQ(made.toStdString(), r.made);
    // The solved digest comes from the persistent layer in memory, not from a saved file.
    EXPECT_EQ(digest(h.surface.persistentImage().convertToFormat(QImage::Format_RGB32)).toStdString(), r.solved);
}

const Recorded recorded[] = {
    {"RegularWall5",
     {MazeType::Regular, false, 4, 1, 5, oneRegion},
     "userplace",
     1,
     "5e17dc462669d6f7c3508616",
     "1ba7c2aef5a64c002f4a80f5"},
    {"RegularWall10TwoRegions",
     {MazeType::Regular, false, 4, 1, 10, twoRegions, redInNavy},
     "largestsolution",
     2,
     "b9a837626e135223d6475e2c",
     "4aed71a2150279d3affa7fa3"},
    {"RegularRandomPatterns",
     {MazeType::Regular, false, 4, 1, 10, oneRegion, randomPatterns},
     "userplace",
     3,
     "668719ea79e7f33fb7237fc8",
     "b63ac47faca0198c182eb4e4"},
    {"ThreeDLevel1",
     {MazeType::Maze3d, false, 1, 1, 10, twoRegions},
     "userplace",
     4,
     "32ad63218361c6566ae1ef04",
     "8dbe631a5efe5d07277c5653"},
    {"ThreeDLevel4Wall5",
     {MazeType::Maze3d, false, 4, 1, 5, oneRegion},
     "mostunderpasses",
     5,
     "31f30cbdb9d90322d3bf633a",
     "d415eea2b55ead3617771ce9"},
    {"ThreeDLevel6LargePaths",
     {MazeType::Maze3d, false, 6, 2, 10, oneRegion},
     "largestsolution",
     6,
     "17ccd67c79b99d93149fa7fc",
     "3caa74d1055974dbcee71e0f"},
    {"PipeShortLevel2",
     {MazeType::Pipe3d, false, 2, 1, 10, twoRegions, redInNavy},
     "userplace",
     7,
     "ed03b548dc5cd27421ff62f4",
     "64fa09c13a5f7aab4374c7a6"},
    {"PipeShortLevel5Wall5",
     {MazeType::Pipe3d, false, 5, 1, 5, oneRegion},
     "mostunderpasses",
     8,
     "3a9d0e8c39790ee892d78daa",
     "e0f3daf2881114fa33500a66"},
    {"PipeLongLevel3",
     {MazeType::Pipe3d, true, 3, 1, 10, oneRegion},
     "largestsolution",
     9,
     "08b7eb472518b9b792617b68",
     "3381f4d24d127d60f1f255fe"},
    {"PipeLongLevel6RandomPatterns",
     {MazeType::Pipe3d, true, 6, 1, 10, oneRegion, randomPatterns},
     "mostunderpasses",
     10,
     "d6344d8eb7115ff63fc296f5",
     "8267436ad960fd62660c7781"},
};

// Test names come from the name field, so each must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(Recorded, SameResults, testing::ValuesIn(recorded),
                         [](const testing::TestParamInfo<Recorded>& p) { return std::string(p.param.name); });

} // namespace
