/*
 * Tests the pattern machinery end to end: turning one direction's pattern onto the other three,
 * scripted editor sessions, random pattern runs, loading and saving pattern sets, the pattern
 * settings menu and the dead-end rule on a small canvas. Most tests build a Harness, queue steps
 * with then, when and wait, and call run(), which must end in ScriptDone before the files and
 * fields are checked. The helpers below write and read pattern files in the program's line format,
 * where each code has its own CRLF line and the line "9999,88" closes the pattern. Menu snapshots
 * compare the whole menu before and after a session, so any item left shown, hidden or ticked
 * shows up as a difference.
 */
#include "support/harness.h"
#include "support/mazechecker.h"
#include "support/replacesteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Colours as Surface::point returns them, used to compare pixels and to paint test pictures
// directly.
constexpr Colour navy = 0x800000, white = 0xFFFFFF, black = 0x000000, yellow = 0x00FFFF, grey = 0x808080;

// Puts bytes into a file in the harness folder, replacing any earlier content. The ASSERT returns
// only from this helper, so a failed open skips the write but lets the calling test carry on.
void writeFile(const Harness& h, const QString& name, const QByteArray& content)
{
    QFile file(h.path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A pattern file of these codes, each on a line of its own, then the end line.
QByteArray codeLines(std::initializer_list<int> codes)
{
    // Worked example: codeLines({1, 4}) gives "1\r\n4\r\n9999,88\r\n", and codeLines({}) gives
    // just the end line, which is an empty pattern.
    QByteArray bytes;
    for (int c : codes)
        bytes += QByteArray::number(c) + "\r\n";
    // The end line is appended after the codes, so every result of this helper is a closed
    // pattern.
    return bytes + "9999,88\r\n";
}

// The codes of a pattern file before its end line; empty when it has no end line.
std::vector<int> codesOf(const QByteArray& file)
{
    // Splitting on '\n' alone accepts CRLF and LF files alike; trimming removes the '\r' and the
    // spaces around each line.
    std::vector<int> codes;
    for (const QByteArray& line : file.split('\n')) {
        // The end line is matched after trimming, so a comma-joined line such as "1,9999,88" is
        // not taken as the end and is read as one code.
        if (line.trimmed() == "9999,88")
            return codes;
        // QByteArray::toInt gives 0 for a line that is not a whole number, so bad lines appear
        // here as code 0 rather than being dropped.
        codes.push_back(line.trimmed().toInt());
    }
    // Reaching the end of the bytes without the end line gives an empty vector. A closed pattern
    // with no codes gives an empty vector too, so callers cannot tell the two apart.
    return {};
}

// How many cells a regular pattern's walk stands on: each code moves one cell, 5 none.
int cellsWalked(const std::vector<int>& codes)
{
    // The start cell is counted before any code is read, so an empty walk is 1 cell.
    std::set<std::pair<int, int>> cells{{0, 0}};
    int x = 0, y = 0;
    // Codes 1 to 4 step left, right, up and down. A 5 or any other code re-inserts the current
    // cell, which the set ignores. Example: {2, 1, 3} visits (0,0), (1,0), (0,0) and (0,-1), which
    // is 3 cells.
    for (int c : codes) {
        x += c == 1 ? -1 : c == 2 ? 1 : 0;
        y += c == 3 ? -1 : c == 4 ? 1 : 0;
        cells.insert({x, y});
    }
    return int(cells.size());
}

// Every menu item's shown, enabled and ticked state, by name.
std::map<std::string, std::string> menuStates(const Controls& ui)
{
    // Maps each menu item's name to a string such as "shown", "hidden,disabled" or "shown,ticked".
    std::map<std::string, std::string> states;
// Stringifying the name gives the map key. The flags are appended in a fixed order so that equal
// states compare equal as strings.
#define ORVENDEL_MENU_STATE(name, parent, caption, state)                                                              \
    states[#name] = std::string(ui.name.visible() ? "shown" : "hidden") + (ui.name.enabled() ? "" : ",disabled") +     \
                    (ui.name.checked() ? ",ticked" : "");
    // ORVENDEL_MENU_TREE expands the macro once for every item it lists, so the snapshot covers
    // the whole menu tree and not a hand-picked part of it.
    ORVENDEL_MENU_TREE(ORVENDEL_MENU_STATE)
#undef ORVENDEL_MENU_STATE
    return states;
}

// The items whose state differs between two snapshots of the menus.
std::string menuChanges(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after)
{
    // Walks only the names in the first snapshot. at() throws if the second snapshot lacks one of
    // those names. Each difference is written as "name: old > new; ", so an empty result means
    // nothing changed.
    std::string changes;
    for (const auto& [name, state] : before)
        if (after.at(name) != state)
            changes += name + ": " + state + " > " + after.at(name) + "; ";
    return changes;
}

// A picture to come back to.
void paintPicture(Surface& s)
{
    // Paints three overlapping boxes into the persistent image. A restored window that is lost,
    // shifted or partly repainted then differs from the snapshot taken after this call.
    const bool was = s.persistent();
    s.setPersistent(true);
    s.fillbox(20, 20, 300, 200, navy);
    s.fillbox(200, 150, 420, 400, grey);
    s.fillbox(500, 40, 620, 90, 0x00FF00);
    // Putting the persistence flag back leaves the caller's surface state as it was before the
    // call.
    s.setPersistent(was);
}

// Indexed by move code minus one (Left 1 to Down 4), as the tests use regularFiles[d - 1]. The
// mixed capitals are the file names the program writes.
const QString regularFiles[4] = {QStringLiteral("Left.pt"), QStringLiteral("Right.pt"), QStringLiteral("up.pt"),
                                 QStringLiteral("down.pt")};

// ---- Rotations

// What each code becomes from one direction's pattern to another's, as the turn between them
// on the screen says: opposite 1>2 2>1 3>4 4>3, clockwise 1>3 2>4 3>2 4>1, anticlockwise
// 1>4 2>3 3>1 4>2, and 5 stays 5.
TEST(Rotation, MakeIdenticalTurnsTheEditedPatternOntoTheOtherThree)
{
    // The three expected copies of the source {1, 2, 7, 3, 4, 5} with the 7 dropped. For example,
    // opposite maps 1, 2, 3, 4, 5 to 2, 1, 4, 3, 5.
    const QByteArray opposite = codeLines({2, 1, 4, 3, 5}), clockwise = codeLines({3, 4, 2, 1, 5}),
                     anticlockwise = codeLines({4, 3, 1, 2, 5});
    const struct
    {
        int source;
        // Each row gives the expected content of each direction's file when the row's source
        // direction is edited.
        QByteArray left, right, up, down; // the source's own entry is left empty
    } turns[] = {
        {MoveCode::Left, {}, opposite, clockwise, anticlockwise},
        {MoveCode::Right, opposite, {}, anticlockwise, clockwise},
        {MoveCode::Up, anticlockwise, clockwise, {}, opposite},
        {MoveCode::Down, clockwise, anticlockwise, opposite, {}},
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(t.source);
        // A fresh harness for each source direction keeps files from one turn out of the next.
        Harness h(200, 150);
        // A code that is no move code is left out of the copies.
        const QByteArray source = codeLines({1, 2, 7, 3, 4, 5});
        // Only the edited direction's file is written. The other three must be created from it.
        writeFile(h, regularFiles[t.source - 1], source);
        // patedit chooses which file is the source for makeidentical.
        h.f.patedit = t.source;
        h.ui.makeidentical.setVisible(true);
        h.ui.makeidentical.trigger();
        const QByteArray expected[4] = {t.left, t.right, t.up, t.down};
        // The source file must come back byte for byte, including the 7 that the copies leave out.
        for (int d = 1; d <= 4; ++d)
            EXPECT_EQ(h.contents(regularFiles[d - 1]), d == t.source ? source : expected[d - 1]) << d;
        // The mode and the 9999 movecode are checked as the state makeidentical leaves when no
        // editor is open.
        EXPECT_EQ(int(h.f.mode), Mode::Drawing) << "no editor runs, so no new pass is asked for";
        EXPECT_EQ(int(h.f.movecode), 9999);
    }
}

TEST(Rotation, AnEmptyPatternGivesEmptyCopies)
{
    // An empty pattern is one that holds only its end line.
    Harness h(200, 150);
    writeFile(h, QStringLiteral("down.pt"), "9999,88\r\n");
    h.f.patedit = MoveCode::Down;
    // Calls the handler directly instead of going through the menu item, so menu visibility plays
    // no part here.
    h.f.patterns.makeidentical_Click();
    for (const QString& file : {regularFiles[0], regularFiles[1], regularFiles[2]})
        EXPECT_EQ(h.contents(file), QByteArray("9999,88\r\n")) << file.toStdString();
}

// ---- The editor

TEST(PatternEditor, EditingUpThenMakingIdenticalRotatesAndLeavesTheWindowAsItWas)
{
    // The editor opens on the up pattern and two Lefts are added after its stored step 3.
    // makeidentical then turns {3, 1, 1} onto the other files. Anticlockwise, 3>1 and 1>4 give
    // Left {1, 4, 4}; clockwise gives Right {2, 3, 3}; opposite gives down {4, 2, 2}.
    Harness h(640, 480);
    QImage before;
    QString caption;
    std::map<std::string, std::string> menus;
    // Four idle turns let the painted picture settle before the window, caption and menus are
    // snapshotted.
    h.begin().then([&h] { paintPicture(h.surface); }).wait(4).then([&] {
        before = h.surface.windowImage();
        caption = h.ui.caption();
        menus = menuStates(h.ui);
        h.ui.uppattern.trigger();
    });
    // The script waits until the editor really runs before it sends keys, because triggering the
    // menu item only asks for the editor.
    h.when([&h] { return h.f.mode == Mode::PatternEditor; }, [&h] { h.key(Qt::Key_Left); })
        .then([&h] { h.key(Qt::Key_Left); })
        .then([&h] {
            // The caption names the maze kind being edited, and the editor's canvas is yellow at
            // the origin.
            EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(Editing '2d-maze' patterns)"));
            EXPECT_EQ(h.surface.point(0, 0), yellow);
            EXPECT_TRUE(h.ui.exitpattern.visible() && h.ui.keyspattern.visible());
            h.ui.makeidentical.trigger();
        })
        .when([&h] { return h.f.mode == Mode::PatternEditor; }, [&h] { h.ui.exitpattern.trigger(); })
        .when([&h] { return h.f.mode == Mode::Drawing && h.f.patedit == 0; })
        .wait(4);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);

    EXPECT_EQ(h.contents(QStringLiteral("Left.pt")), codeLines({1, 4, 4}));
    EXPECT_EQ(h.contents(QStringLiteral("Right.pt")), codeLines({2, 3, 3}));
    EXPECT_EQ(h.contents(QStringLiteral("down.pt")), codeLines({4, 2, 2}));
    EXPECT_EQ(h.contents(QStringLiteral("up.pt")), codeLines({3, 1, 1}));
    // After the editor closes, the caption, the window image and every menu item must all match
    // what was there before it opened.
    EXPECT_EQ(h.ui.caption(), caption);
    EXPECT_TRUE(h.surface.windowImage() == before);
    EXPECT_EQ(menuChanges(menus, menuStates(h.ui)), "");
    // The editor must also put back the resting values of these two fields.
    EXPECT_EQ(int(h.f.patreqmode), -10);
    EXPECT_EQ(int(h.f.cellw), 10);
}

// The editor inside the generator: the maze the user is making is there again after it. The
// finish shows the drawing's help and every create item, as the editor's other closers do; the next
// step of the maze hides the help again.
TEST(PatternEditor, OpenedWhileMakingGivesTheMazeBack)
{
    // The editor is opened in the middle of making a maze. Leaving it must restore the maze
    // picture, the caption and the square's position, and the next key press must go on with the
    // maze.
    Harness h(640, 480);
    QImage before;
    QString caption;
    std::map<std::string, std::string> menus;
    Var cellx1;
    h.begin().then([&h] { paintPicture(h.surface); }).then([&h] { h.ui.newmaze.trigger(); });
    h.when([&h] { return h.f.mode == Mode::Making; }, [&h] { h.key(Qt::Key_Right); }).wait(6).then([&] {
        before = h.surface.windowImage();
        caption = h.ui.caption();
        menus = menuStates(h.ui);
        // cellx1 is stored so the check after the editor closes shows that the maze square is
        // where it was left.
        cellx1 = h.f.cellx1;
        h.ui.downpattern.trigger();
    });
    h.when([&h] { return h.f.mode == Mode::PatternEditor; }, [&h] { h.key(Qt::Key_Left); })
        .then([&h] { h.ui.exitpattern.trigger(); })
        .when([&h] { return h.f.mode == Mode::Making && h.f.patedit == 0; })
        .wait(6)
        .then([&] {
            EXPECT_EQ(h.ui.caption(), caption);
            EXPECT_TRUE(h.surface.windowImage() == before);
            EXPECT_EQ(h.f.cellx1, cellx1);
            EXPECT_EQ(int(h.f.cellw), 10);
            h.key(Qt::Key_Down);
        })
        .wait(6);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    // down.pt holds the stored step 4 and the one Left pressed in the editor.
    EXPECT_EQ(h.contents(QStringLiteral("down.pt")), codeLines({4, 1}));
    EXPECT_EQ(int(h.f.mode), Mode::Making);
    // Only create3dpipe differs from the snapshot. It is shown by the editor's finish and is still
    // disabled.
    EXPECT_EQ(menuChanges(menus, menuStates(h.ui)), "create3dpipe: hidden,disabled > shown,disabled; ");
}

// On a small surface the whole pattern area is navy and the outside lies beyond the edges:
// square (70, 50), cells 5 pixels apart.
TEST(PatternEditor, RecordsTheMovesMadeAndReplaysThemAsDrawn)
{
    // A 160 by 120 surface, small enough for the square to reach the top edge within the fifteen
    // Up presses.
    Harness h(160, 120);
    QImage live;
    // The Left pattern's stored step 1 is replayed when the editor opens, so the square starts at
    // 65 with a white corridor back to 70.
    h.begin().then([&h] { h.ui.editpatterns.trigger(); });
    h.when([&h] { return h.f.mode == Mode::PatternEditor; },
           [&h] {
               // The stored one step left is replayed as a corridor from the start cell.
               EXPECT_EQ(int(h.f.cellx1), 65);
               EXPECT_EQ(h.surface.point(70, 50), white);
               EXPECT_EQ(h.surface.point(69, 50), white);
               h.key(Qt::Key_Right); // onto the path while carving: nothing
           });
    h.then([&h] { h.key(Qt::Key_G); }); // wandering: recorded though the square stays
    h.then([&h] { h.key(Qt::Key_Right); });
    // Ten of the Ups take celly1 from 50 to 0 in steps of 5 and record ten 3s. The rest press
    // against the edge and record nothing.
    for (int k = 0; k < 15; ++k) // up to the top edge and against it
        h.then([&h] { h.key(Qt::Key_Up); });
    h.then([&] {
        // The black pixel at the top edge is checked as what the square leaves there.
        EXPECT_EQ(int(h.f.celly1), 0);
        EXPECT_EQ(h.surface.point(70, 0), black);
        // This window snapshot is compared at the end with what the replay draws once the Left
        // pattern is opened again.
        live = h.surface.windowImage();
        h.ui.downpattern.trigger();
    });
    // Once the down editor runs, the script goes back to the Left pattern so that it is replayed
    // from its file.
    h.when([&h] { return h.f.patedit == 4 && h.f.mode == Mode::PatternEditor; }, [&h] { h.ui.editpatterns.trigger(); })
        .wait(3);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);

    // At the top edge the walls beyond the surface close the sides: the square is in a dead end.
    const QByteArray recorded = codeLines({1, 5, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5});
    EXPECT_EQ(h.contents(QStringLiteral("down.pt")), codeLines({4}));
    EXPECT_EQ(h.contents(QStringLiteral("left2.pt")), recorded) << "ended when down was chosen, then replayed";
    // chopped(9) removes "9999,88\r\n", which is 9 bytes long. While the pattern is being edited
    // again, Left.pt has no end line.
    EXPECT_EQ(h.contents(QStringLiteral("Left.pt")), recorded.chopped(9)) << "open again for new moves";
    EXPECT_TRUE(h.surface.windowImage() == live) << "the replay draws what the moves drew";
}

TEST(PatternEditor, ResetsRedrawTheEditedPattern)
{
    // resetpattern clears only the pattern being edited. resetpatterns, triggered next, rewrites
    // all of them.
    Harness h(640, 480);
    Var startx;
    h.begin().then([&h] { h.ui.uppattern.trigger(); });
    h.when([&h] { return h.f.mode == Mode::PatternEditor; },
           [&] {
               // The square's x after the stored up step is kept, so the position after the reset
               // can be compared with it.
               startx = h.f.cellx1;
               h.key(Qt::Key_Up);
           });
    h.then([&h] { h.key(Qt::Key_Left); }).then([&h] { h.ui.resetpattern.trigger(); });
    h.when([&h] { return h.f.mode == Mode::PatternEditor; },
           [&] {
               // One step up from the start again, on a fresh canvas.
               EXPECT_EQ(h.f.cellx1, startx);
               // Navy one cell left of the square shows that the Left step was wiped and the
               // canvas drawn fresh.
               EXPECT_EQ(h.surface.point(startx - 5, h.f.celly1), navy);
               h.ui.resetpatterns.trigger();
           });
    h.when([&h] { return h.f.mode == Mode::PatternEditor; }, [&h] { h.ui.exitpattern.trigger(); }).when([&h] {
        return h.f.mode == Mode::Drawing;
    });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    // up.pt goes back to its single step, while Left.pt has the one-line comma form that
    // resetpatterns writes.
    EXPECT_EQ(h.contents(QStringLiteral("up.pt")), codeLines({3}));
    EXPECT_EQ(h.contents(QStringLiteral("Left.pt")), QByteArray("1,9999,88\r\n"));
    EXPECT_EQ(int(h.f.patdir), 0);
}

// "drawing4.bmp" cannot be written: the user is told, and the picture comes back all the same.
TEST(PatternEditor, ThePictureSurvivesAnUnwritableSnapshot)
{
    Harness h(640, 480);
    QImage before;
    h.begin().then([&] {
        // A folder named drawing4.bmp blocks the snapshot file that the editor writes.
        QDir(h.dir()).mkdir(QStringLiteral("drawing4.bmp"));
        paintPicture(h.surface);
    });
    h.wait(3).then([&] {
        before = h.surface.windowImage();
        h.ui.editpatterns.trigger();
    });
    h.when([&h] { return h.f.mode == Mode::PatternEditor; }, [&h] { h.ui.exitpattern.trigger(); }).when([&h] {
        return h.f.mode == Mode::Drawing;
    });
    h.wait(3);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_TRUE(h.surface.windowImage() == before);
    // Exactly one message, naming the blocked file, and the picture is still restored.
    ASSERT_EQ(h.platform.messages.size(), 1);
    EXPECT_TRUE(h.platform.messages[0].contains(QStringLiteral("drawing4.bmp")));
}

TEST(PatternEditor, QuitToMainMenuLeavesTheFileToTheTitle)
{
    Harness h(200, 150);
    h.begin().then([&h] { h.ui.editpatterns.trigger(); });
    h.when([&h] { return h.f.mode == Mode::PatternEditor; }, [&h] { h.key(Qt::Key_Up); })
        .then([&h] {
            // While the editor runs, Left.pt holds the moves so far with no end line.
            EXPECT_EQ(h.contents(QStringLiteral("Left.pt")), QByteArray("1\r\n3\r\n"));
            // Quitting to the main menu must still leave Left.pt in its closed one-line form and
            // clear patedit.
            h.ui.quit2.trigger();
        })
        .when([&h] { return h.f.mode == Mode::Title; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.contents(QStringLiteral("Left.pt")), QByteArray("1,9999,88\r\n"));
    EXPECT_EQ(int(h.f.patedit), 0);
}

// ---- Random patterns

TEST(RandomPatterns, ARunInTheEditorStopsAtItsSize)
{
    Harness h(640, 480);
    // A random run in the Right editor. rndrun is 1 while it runs and 0 when it has stopped.
    h.begin().then([&h] { h.ui.rightpattern.trigger(); });
    h.when([&h] { return h.f.mode == Mode::PatternEditor; }, [&h] { h.ui.crpattern.trigger(); })
        .when([&h] { return h.f.mode == Mode::PatternEditor && h.f.rndrun == 1; },
              [&h] { EXPECT_EQ(int(h.f.rndmax), 5); })
        .when([&h] { return h.f.rndrun == 0; },
              [&h] {
                  // rndcount stops at 4 when rndmax is 5.
                  EXPECT_EQ(int(h.f.rndcount), 4);
                  h.ui.exitpattern.trigger();
              })
        .when([&h] { return h.f.mode == Mode::Drawing; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    const std::vector<int> codes = codesOf(h.contents(QStringLiteral("Right.pt")));
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), 2);
    // For a regular pattern, each of the four random steps lands on a new cell, so 1 start + 1
    // stored step + 4 = 6 cells.
    EXPECT_EQ(cellsWalked(codes), 6) << "the start, its step, and four fresh cells";
    EXPECT_EQ(int(h.f.rndmax), 5);
}

// However runs are started and cut short, the size the user chose comes back.
TEST(RandomPatterns, AnInterruptedRunGivesTheUsersSizeBack)
{
    Harness h(640, 480);
    h.begin().then([&h] {
        // rndany 1 is the "any size" setting. The test checks that rndmax is 50 again after two
        // runs cut short and an editor exit.
        h.f.rndmax = 50;
        h.f.rndany = 1;
        h.ui.editpatterns.trigger();
    });
    // The second crpattern and the exit both come while a run may still be going, so the run is
    // cut short in two ways.
    h.when([&h] { return h.f.mode == Mode::PatternEditor; }, [&h] { h.ui.crpattern.trigger(); })
        .then([&h] { h.ui.crpattern.trigger(); })
        .then([&h] { h.ui.exitpattern.trigger(); })
        .when([&h] { return h.f.mode == Mode::Drawing && h.f.patedit == 0; })
        .wait(2);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(int(h.f.rndmax), 50);
    EXPECT_EQ(int(h.f.rndrun), 0);
}

// The maker alone, as the maze commands call it: the pattern file, the sizes and the window.
TEST(RandomPatterns, TheMakerWritesAPatternOfItsSizeAndPutsEverythingBack)
{
    // editrandompat is called directly, as the maze commands call it. It must write a Left pattern
    // of the chosen size and return every field it touches to its value before the call.
    const struct
    {
        int mazetype;
        double rndmax;
        // For regular mazes, the cells walked are rndmax + 1, so 5 gives 6 and 1 gives 2. 3d moves
        // can hop or pass under paths, so cellsWalked does not apply to them.
        int cells; // 0: not judged
    } cases[] = {
        {MazeType::Regular, 5, 6}, {MazeType::Regular, 1, 2}, {MazeType::Maze3d, 5, 0}, {MazeType::Pipe3d, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mazetype << " " << c.rndmax);
        Harness h(640, 480);
        h.begin().then([&] {
            Form& f = h.f;
            paintPicture(h.surface);
            // The persistent image is compared after the call, to show the maker's own drawing is
            // fully removed.
            const QImage before = h.surface.persistentImage();
            f.mazetype = c.mazetype;
            f.rndmax = c.rndmax;
            f.nopipe = 1;
            f.backok = -1;
            f.difficulty = 3;
            f.cellx1 = 40;
            f.lastx1 = 30;
            f.patedit = MoveCode::Left;
            // Everything set just above must come back unchanged after this call.
            f.patterns.editrandompat();
            EXPECT_EQ(int(f.mode), Mode::Making);
            EXPECT_EQ(int(f.patedit), 0);
            EXPECT_EQ(int(f.rndcount), 0);
            EXPECT_EQ(f.rndmax.value(), c.rndmax);
            EXPECT_EQ(int(f.nopipe), 1);
            EXPECT_EQ(int(f.backok), -1);
            EXPECT_EQ(int(f.difficulty), 3);
            EXPECT_EQ(int(f.cellw), 10);
            EXPECT_EQ(int(f.cellx1), 40);
            EXPECT_EQ(int(f.lastx1), 30);
            EXPECT_TRUE(h.surface.persistentImage() == before);
            // patternfile maps a maze kind and a direction to that pattern's file name.
            const std::vector<int> codes = codesOf(h.contents(Patterns::patternfile(c.mazetype, MoveCode::Left)));
            ASSERT_FALSE(codes.empty());
            EXPECT_EQ(codes.front(), 1);
            if (c.cells) {
                EXPECT_EQ(cellsWalked(codes), c.cells);
            }
        });
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    }
}

// A canvas too small for the size: the walk ends with what it has.
TEST(RandomPatterns, TheMakerEndsWhenTheCanvasCannotHoldTheSize)
{
    for (int mazetype : {MazeType::Regular, MazeType::Pipe3d, MazeType::Maze3d}) {
        SCOPED_TRACE(mazetype);
        // A 30 by 30 surface cannot hold 99 steps. The call must still return to Making with a
        // closed file.
        Harness h(30, 30);
        h.begin().then([&h, mazetype] {
            h.f.mazetype = mazetype;
            h.f.rndmax = 99;
            h.f.patedit = MoveCode::Left;
            h.f.patterns.editrandompat();
            EXPECT_EQ(int(h.f.mode), Mode::Making);
            EXPECT_EQ(int(h.f.rndmax), 99);
            EXPECT_FALSE(codesOf(h.contents(Patterns::patternfile(mazetype, MoveCode::Left))).empty()) << "ended";
        });
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    }
}

// The four files hold one random pattern and its turns onto the other directions.
std::vector<int> identicalPatterns(const Harness& h)
{
    // Checks that Right, up and down are the opposite, clockwise and anticlockwise turns of Left,
    // in that order, and returns Left's codes. at() throws on a code outside 1 to 5.
    const std::vector<int> left = codesOf(h.contents(QStringLiteral("Left.pt")));
    const std::map<int, int> turns[3] = {{{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 5}},
                                         {{1, 3}, {2, 4}, {3, 2}, {4, 1}, {5, 5}},
                                         {{1, 4}, {2, 3}, {3, 1}, {4, 2}, {5, 5}}};
    for (int k = 0; k < 3; ++k) {
        std::vector<int> expected;
        for (int c : left)
            expected.push_back(turns[k].at(c));
        EXPECT_EQ(codesOf(h.contents(regularFiles[k + 1])), expected) << k;
    }
    return left;
}

// The last finished maze, judged from its picture.
void expectGoodMaze(const Harness& h)
{
    // Judges the maze in the two saved pictures at the current cell width and colours. The maze
    // must pass and have more than 10 cells.
    const MazeReport report =
        checkRegularMaze(h.picture(QStringLiteral("drawing1b.bmp")), h.picture(QStringLiteral("drawing3.bmp")),
                         h.f.cellw, MazeColours::of(h.f));
    EXPECT_TRUE(report.ok()) << report.describe().toStdString();
    EXPECT_GT(report.cells, 10);
}

// Each maze of the batch is printed without an event pass in between, so its pattern is read
// while it is being made and its picture while the next one is.
TEST(RandomPatterns, EveryMazeOfAPrintBatchGetsFreshIdenticalPatterns)
{
    // With no printer, each of the 3 prints in the batch is recorded in platform.printed.
    Harness h(200, 150, 3);
    h.platform.noPrinter = true;
    std::vector<std::vector<int>> patterns;
    h.begin().then([&h] {
        Surface& s = h.surface;
        s.setPersistent(true);
        // A colour 9 border around a colour 1 field gives the generator a fixed drawing to fill.
        s.fillbox(0, 0, s.width() - 1, s.height() - 1, h.f.color(9));
        s.fillbox(10, 10, s.width() - 11, s.height() - 11, h.f.color(1));
        s.setPersistent(false);
        // crnd1 chooses random patterns before the maze is generated, so every maze of the batch
        // asks the maker for patterns.
        h.ui.crnd1.trigger();
    });
    h.then([&h] { h.ui.cgenerate.trigger(); }).then([&h] { h.ui.printnosolutions.trigger(); }).then([&h] {
        // Three copies are typed into the print-count prompt.
        h.typeInto(h.ui.Text3, QStringLiteral("3"));
        h.key(h.ui.Text3, Qt::Key_Return);
    });
    h.then([&h] { h.ui.newmaze.trigger(); });
    for (int k = 0; k < 3; ++k)
        h.when([&h, k] { return h.f.mode == Mode::Making && h.f.printcount == k; },
               [&h, &patterns, k] {
                   patterns.push_back(identicalPatterns(h));
                   if (k > 0)
                       expectGoodMaze(h);
               });
    // The last maze's picture is judged once printing has finished.
    h.when([&h] { return h.f.mode == Mode::EndPoints && h.f.printkind == 0; }, [&h] { expectGoodMaze(h); });
    // A larger step budget than the default, for making three mazes.
    ASSERT_EQ(h.run(4'000'000), Harness::Outcome::ScriptDone);
    ASSERT_EQ(patterns.size(), 3u);
    EXPECT_EQ(h.platform.printed.size(), 3u);
    for (const std::vector<int>& left : patterns) {
        ASSERT_FALSE(left.empty());
        EXPECT_EQ(left.front(), 1);
        EXPECT_EQ(cellsWalked(left), 6);
    }
    // Passes unless all three patterns are equal.
    EXPECT_TRUE(patterns[0] != patterns[1] || patterns[1] != patterns[2]) << "a new pattern each time";
}

// ---- Pattern sets

// Opens a set prompt from the menu, types the name and ends it with the key.
void answerSetPrompt(Harness& h, MenuItem& item, TextBox& box, const QString& name, int key = Qt::Key_Return)
{
    // Two script steps: open the prompt, then type the name and send the key in the next turn.
    // item and box are captured by reference, so they must outlive run(); name and key are copied.
    h.then([&h, &item] { item.trigger(); }).then([&h, &box, name, key] {
        box.setText(name);
        h.key(box, key);
    });
}

TEST(PatternSets, SaveAfterResetAndLoadAfterEditing)
{
    // resetpatterns gives each file its single step, so the saved set is four sections. Each
    // section is "d\r\n9999,88\r\n", which is 3 + 9 = 12 bytes, making 48 in all.
    Harness h(200, 150);
    h.begin().then([&h] { h.ui.resetpatterns.trigger(); });
    answerSetPrompt(h, h.ui.savepatterns, h.ui.Text5, QStringLiteral("abc"));
    h.then([&h] {
        EXPECT_EQ(h.contents(QStringLiteral("abc.pat")),
                  QByteArray("1\r\n9999,88\r\n2\r\n9999,88\r\n3\r\n9999,88\r\n4\r\n9999,88\r\n"));
        EXPECT_EQ(h.contents(QStringLiteral("abc.pat")).size(), 48);
        EXPECT_EQ(h.f.drawoff, 0) << "the pen is back";
        // Overwriting all four files after the save makes sure that the load really rewrites them.
        for (const QString& file : regularFiles)
            writeFile(h, file, codeLines({5, 3, 3}));
    });
    // The name is typed with its extension here. The saved set is found and read back.
    answerSetPrompt(h, h.ui.loadpatterns, h.ui.Text6, QStringLiteral("abc.pat"));
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    for (int d = 1; d <= 4; ++d)
        EXPECT_EQ(h.contents(regularFiles[d - 1]), codeLines({d}));
    EXPECT_TRUE(h.platform.messages.isEmpty());
    EXPECT_EQ(int(h.f.movecode), 9999);
    EXPECT_EQ(int(h.f.patdir), 0);
    EXPECT_EQ(int(h.f.panelwait), 0);
    EXPECT_TRUE(h.ui.savepatterns.visible() && h.ui.newmaze.visible() && h.ui.quit2.visible());
    // The load prompt must be hidden and disabled once it has been answered.
    EXPECT_FALSE(h.ui.Text6.visible() || h.ui.Text6.enabled());
}

struct SetCase
{
    const char* name;
    const char* set;
    // An empty patterns vector means the load is expected to be refused.
    std::vector<std::vector<int>> patterns; // empty: refused
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const SetCase& c, std::ostream* os)
{
    *os << c.name;
}

class SetLoading : public ::testing::TestWithParam<SetCase>
{
};

// A set is read whole before anything is written: a damaged one changes nothing.
TEST_P(SetLoading, WritesTheFourPatternsOrRefusesTheSet)
{
    // Every case starts from files holding {2, 2}. A refused set must leave them exactly so.
    const SetCase& c = GetParam();
    Harness h(200, 150);
    h.begin().then([&h, &c] {
        writeFile(h, QStringLiteral("x.pat"), c.set);
        for (const QString& file : regularFiles)
            writeFile(h, file, "2\r\n2\r\n9999,88\r\n");
    });
    // The bare name "x" is typed, so the load must add the .pat extension itself.
    answerSetPrompt(h, h.ui.loadpatterns, h.ui.Text6, QStringLiteral("x"));
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    if (c.patterns.empty()) {
        // A refusal gives exactly one message and no other.
        EXPECT_EQ(h.platform.messages, QStringList{QStringLiteral("Error: bad pattern file.")});
        for (const QString& file : regularFiles)
            EXPECT_EQ(h.contents(file), QByteArray("2\r\n2\r\n9999,88\r\n")) << file.toStdString();
        return;
    }
    EXPECT_TRUE(h.platform.messages.isEmpty());
    for (int d = 0; d < 4; ++d) {
        QByteArray expected;
        // Each accepted pattern is written back as CRLF code lines plus the end line, even when
        // the set used LF alone.
        for (int code : c.patterns[size_t(d)])
            expected += QByteArray::number(code) + "\r\n";
        EXPECT_EQ(h.contents(regularFiles[d]), expected + "9999,88\r\n") << d;
    }
}

// Rows with patterns must load exactly those codes into Left, Right, up and down in order. An
// empty row inside an accepted case, like the third of Written, is a section with no codes.
const SetCase setCases[] = {
    {"Written", "1\r\n1\r\n9999,88\r\n2\r\n9999,88\r\n9999,88\r\n4\r\n5\r\n9999,88\r\n", {{1, 1}, {2}, {}, {4, 5}}},
    {"LineFeedsAlone", "3\n9999,88\n4\n9999,88\n1\n9999,88\n2\n9999,88\n", {{3}, {4}, {1}, {2}}},
    // A 9999 alone is passed over in the first three sections and ends the last one.
    {"LoneEndItems",
     "1\r\n9999\r\n5\r\n9999,88\r\n2\r\n9999,88\r\n3\r\n9999,88\r\n4\r\n9999\r\nleft over",
     {{1, 5}, {2}, {3}, {4}}},
    // An 88 that does not follow a 9999 would move every later pattern into the next file.
    {"EightyEightInALeftSection", "1\r\n88\r\n2\r\n9999,88\r\n3\r\n9999,88\r\n4\r\n9999,88\r\n1\r\n9999,88\r\n", {}},
    {"EightyEightInTheDownSection", "1\r\n9999,88\r\n2\r\n9999,88\r\n3\r\n9999,88\r\n88\r\n4\r\n9999,88\r\n", {}},
    // Codes no move has.
    {"Seven", "1\r\n9999,88\r\n7\r\n9999,88\r\n3\r\n9999,88\r\n4\r\n9999,88\r\n", {}},
    {"MinusThree", "1\r\n9999,88\r\n2\r\n9999,88\r\n3\r\n9999,88\r\n-3\r\n9999,88\r\n", {}},
    {"Zero", "0\r\n9999,88\r\n2\r\n9999,88\r\n3\r\n9999,88\r\n4\r\n9999,88\r\n", {}},
    {"EmptyItem", "1\r\n,9999,88\r\n2\r\n9999,88\r\n3\r\n9999,88\r\n4\r\n9999,88\r\n", {}},
    {"Empty", "", {}},
    {"CutShort", "1\r\n9999,88\r\n2\r\n9999,88\r\n3\r\n", {}},
    {"NoEndItem", "1\r\n9999,88\r\n2\r\n9999,88\r\n3\r\n9999,88\r\n4\r\n88\r\n", {}},
    {"NotANumber", "1\r\n9999,88\r\nleft\r\n9999,88\r\n3\r\n9999,88\r\n4\r\n9999,88\r\n", {}},
    {"HugeNumber", "1\r\n9999,88\r\n2\r\n9999,88\r\n1e300\r\n9999,88\r\n4\r\n9999,88\r\n", {}},
    {"TooManyDigits", "1\r\n9999,88\r\n2\r\n9999,88\r\n3\r\n9999,88\r\n99999999999\r\n9999,88\r\n", {}},
    {"Fraction", "1.5\r\n9999,88\r\n2\r\n9999,88\r\n3\r\n9999,88\r\n4\r\n9999,88\r\n", {}},
};

// Each case is named in test output by its own name field.
INSTANTIATE_TEST_SUITE_P(Sets, SetLoading, ::testing::ValuesIn(setCases),
                         [](const ::testing::TestParamInfo<SetCase>& p) { return std::string(p.param.name); });

TEST(PatternSets, TypedNamesAndExtensionsByMazeKind)
{
    const struct
    {
        int mazetype;
        const char* typed;
        const char* file;
    } cases[] = {{MazeType::Regular, "abc", "abc.pat"},
                 {MazeType::Regular, "  abc", "abc.pat"},
                 {MazeType::Regular, "abc.pat", "abc.pat"},
                 {MazeType::Regular, "abc.xyz.pat", "abc.pat"},
                 {MazeType::Regular, "", ".pat"},
                 {MazeType::Maze3d, "abc", "abc.3d-pat"},
                 {MazeType::Pipe3d, "abc.3d-pat", "abc.3d-pipe-pat"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Harness h(200, 150);
        h.begin().then([&h, &c] {
            h.f.mazetype = c.mazetype;
            // A reset first, so the set saved is the 48-byte one for this kind.
            h.ui.resetpatterns.trigger();
        });
        answerSetPrompt(h, h.ui.savepatterns, h.ui.Text5, QString::fromLatin1(c.typed));
        // After the save, the file list filters on the kind's own extension.
        h.then([&h, &c] { EXPECT_EQ(h.ui.File3.pattern(), QStringLiteral("*") + Patterns::setextension(c.mazetype)); });
        // Typing the same name at the load prompt must find the file just saved, with no message.
        answerSetPrompt(h, h.ui.loadpatterns, h.ui.Text6, QString::fromLatin1(c.typed));
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
        EXPECT_EQ(h.contents(QString::fromLatin1(c.file)).size(), 48);
        EXPECT_TRUE(h.platform.messages.isEmpty()) << h.platform.messages.join(' ').toStdString();
    }
}

TEST(PatternSets, NamesAreNeverPathsAndASetOfAnotherKindIsNotFound)
{
    // Two names with separators are refused as bad names. The absolute path and the .pat set
    // looked for under Maze3d are both reported as not found.
    Harness h(200, 150);
    // abc.pat exists but holds a .pat set, so the last load, made as Maze3d, must not see it.
    h.begin().then(
        [&h] { writeFile(h, QStringLiteral("abc.pat"), "1\r\n9999,88\r\n9999,88\r\n9999,88\r\n9999,88\r\n"); });
    answerSetPrompt(h, h.ui.savepatterns, h.ui.Text5, QStringLiteral("sub/abc"));
    answerSetPrompt(h, h.ui.savepatterns, h.ui.Text5, QStringLiteral("a\\b"));
    answerSetPrompt(h, h.ui.loadpatterns, h.ui.Text6, QStringLiteral("/tmp/abc"));
    h.then([&h] { h.f.mazetype = MazeType::Maze3d; });
    answerSetPrompt(h, h.ui.loadpatterns, h.ui.Text6, QStringLiteral("abc"));
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.platform.messages,
              (QStringList{QStringLiteral("Error: bad file name."), QStringLiteral("Error: bad file name."),
                           QStringLiteral("Error: can't find file."), QStringLiteral("Error: can't find file.")}));
    // No pattern file was changed by any of the four attempts.
    EXPECT_EQ(h.contents(QStringLiteral("Left.pt")), QByteArray("1,9999,88\r\n"));
    EXPECT_EQ(h.contents(QStringLiteral("3dLeft.pt")), QByteArray("1,9999,88\r\n"));
    EXPECT_FALSE(QDir(h.dir()).exists(QStringLiteral("sub")));
    EXPECT_EQ(int(h.f.panelwait), 0);
    EXPECT_EQ(int(h.f.drawoff), 0);
}

// Answers a set prompt outside the main loop, as the user does between two of its turns.
void setPrompt(Harness& h, MenuItem& item, TextBox& box, const QString& name)
{
    // A trigger leaves clicklock at 1, as PatternSettings checks, so it is zeroed before each
    // call.
    h.f.clicklock = 0;
    item.trigger();
    box.setText(name);
    // Key code 13 is Return, sent straight to the box's key handler.
    box.keyDownEvent(13, 0);
}

// Gives a set command once for each write and rename it makes, that one failing: each time the
// user hears `message` and every file is as it was. Answers how many steps the command takes.
int failEveryStep(Harness& h, MenuItem& item, TextBox& box, const QString& name, const QString& message)
{
    // Wraps the prompt answer as the action given to the failEveryStep overload that takes a
    // callable, so a set command can be failed at each of its steps.
    return failEveryStep(
        h, [&] { setPrompt(h, item, box, name); }, message);
}

// A set is written whole or not at all, and a failure is told.
TEST(PatternSets, ASaveThatFailsSaysSo)
{
    Harness h(200, 150);
    // One run first, so the harness is fully started before steps are driven outside the loop.
    h.begin();
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    const QString notWritten = QStringLiteral("Error: can't write file.");
    writeFile(h, QStringLiteral("Left.pt"), codeLines({1, 3}));
    // A new set takes 2 steps: the set is written, then put in place.
    EXPECT_EQ(failEveryStep(h, h.ui.savepatterns, h.ui.Text5, QStringLiteral("abc"), notWritten), 2)
        << "the set written, then put in place";
    const QByteArray set = "1\r\n3\r\n9999,88\r\n2\r\n9999,88\r\n3\r\n9999,88\r\n4\r\n9999,88\r\n";
    // Left.pt's {1, 3} heads the saved set; the other files' single codes follow.
    EXPECT_EQ(h.contents(QStringLiteral("abc.pat")), set);
    writeFile(h, QStringLiteral("Left.pt"), codeLines({2}));
    // Saving over an existing set takes 3 steps. The new Left {2} must then head abc.pat.
    EXPECT_EQ(failEveryStep(h, h.ui.savepatterns, h.ui.Text5, QStringLiteral("abc"), notWritten), 3)
        << "over an old set: written, the old one moved aside, the new one put in place";
    EXPECT_EQ(h.contents(QStringLiteral("abc.pat")).left(3), QByteArray("2\r\n"));

    // A name a folder holds cannot be given a file.
    QDir(h.dir()).mkdir(QStringLiteral("dir.pat"));
    h.platform.messages.clear();
    // folder(h) snapshots the whole folder, so the refusal is shown to change no file.
    const std::map<QString, QByteArray> before = folder(h);
    setPrompt(h, h.ui.savepatterns, h.ui.Text5, QStringLiteral("dir"));
    EXPECT_EQ(h.platform.messages, QStringList{QStringLiteral("Error: bad file name.")});
    EXPECT_TRUE(QFileInfo(h.path(QStringLiteral("dir.pat"))).isDir());
    EXPECT_EQ(folder(h), before);
}

// A set load rewrites the four pattern files together: a failure at any step leaves all four.
TEST(PatternSets, ALoadThatCannotWriteThePatternsChangesNone)
{
    Harness h(200, 150);
    h.begin();
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    // The set's sections are {1, 1}, an empty one, {5} and {4, 3}.
    writeFile(h, QStringLiteral("s.pat"), "1\r\n1\r\n9999,88\r\n9999,88\r\n5\r\n9999,88\r\n4\r\n3\r\n9999,88\r\n");
    for (const QString& file : regularFiles)
        writeFile(h, file, codeLines({2, 2}));
    // 12 steps in all: 4 writes, 4 old files moved aside and 4 new files put in place. Every
    // failure must leave all four files at {2, 2}.
    EXPECT_EQ(failEveryStep(h, h.ui.loadpatterns, h.ui.Text6, QStringLiteral("s"),
                            QStringLiteral("Error: can't write file.")),
              4 + 4 + 4)
        << "four files written, four old ones moved aside, four new ones put in place";
    const QByteArray loaded[] = {codeLines({1, 1}), codeLines({}), codeLines({5}), codeLines({4, 3})};
    for (int d = 0; d < 4; ++d)
        EXPECT_EQ(h.contents(regularFiles[d]), loaded[d]) << d;
}

// Inside the editor a set keeps the pattern as far as its last move, and the editor goes on.
TEST(PatternSets, SavingAndLoadingInsideTheEditor)
{
    Harness h(200, 150);
    h.begin().then(
        [&h] { writeFile(h, QStringLiteral("s.pat"), "3\r\n9999,88\r\n9999,88\r\n9999,88\r\n9999,88\r\n"); });
    h.then([&h] { h.ui.editpatterns.trigger(); });
    // In the Left editor, one Down is added after the stored 1.
    h.when([&h] { return h.f.mode == Mode::PatternEditor; }, [&h] { h.key(Qt::Key_Down); });
    answerSetPrompt(h, h.ui.savepatterns, h.ui.Text5, QStringLiteral("e"));
    h.then([&h] {
        // The saved set's first section holds the pattern as far as its last move, then its end
        // line.
        EXPECT_EQ(h.contents(QStringLiteral("e.pat")).left(8), QByteArray("1\r\n4\r\n99"));
        // While the editor runs, panelwait stays 1 and the editor's own menu items stay shown.
        EXPECT_EQ(int(h.f.panelwait), 1);
        EXPECT_FALSE(h.ui.newmaze.visible() || h.ui.printfff.visible());
        EXPECT_TRUE(h.ui.exitpattern.visible() && h.ui.crpattern.visible());
    });
    h.when([&h] { return h.f.mode == Mode::PatternEditor; }, [&h] { h.key(Qt::Key_Down); });
    // Loading s gives Left {3}. The next Left key press adds a 1, and Right becomes empty.
    answerSetPrompt(h, h.ui.loadpatterns, h.ui.Text6, QStringLiteral("s"));
    h.when([&h] { return h.f.mode == Mode::PatternEditor; }, [&h] { h.key(Qt::Key_Left); }).then([&h] {
        h.ui.exitpattern.trigger();
    });
    h.when([&h] { return h.f.mode == Mode::Drawing; }).wait(2);
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.contents(QStringLiteral("Left.pt")), codeLines({3, 1}));
    EXPECT_EQ(h.contents(QStringLiteral("Right.pt")), codeLines({}));
    EXPECT_TRUE(h.platform.messages.isEmpty());
    EXPECT_TRUE(h.ui.newmaze.visible() && h.ui.printfff.visible());
}

TEST(PatternSets, TheLoadPromptOffersTheLastSetOrTheFirstListed)
{
    Harness h(200, 150);
    h.begin().then([&h] {
        // With no set files present, the prompt stays empty even though patsetname is set.
        h.f.patsetname = QStringLiteral("b.pat");
        h.ui.loadpatterns.trigger();
        EXPECT_EQ(h.ui.Text6.text(), QString()) << "no set listed: the name stays";
        h.key(h.ui.Text6, Qt::Key_Escape);
        writeFile(h, QStringLiteral("a.pat"), "");
        writeFile(h, QStringLiteral("b.pat"), "");
        writeFile(h, QStringLiteral("c.3d-pat"), "");
    });
    h.then([&h] {
        h.ui.loadpatterns.trigger();
        // Only the two .pat files are listed, since c.3d-pat belongs to another kind. The
        // remembered b.pat is offered.
        EXPECT_EQ(h.ui.Text6.text(), QStringLiteral("b.pat"));
        EXPECT_EQ(h.ui.File4.count(), 2);
        h.key(h.ui.Text6, Qt::Key_Escape);
        h.f.patsetname.clear();
    });
    h.then([&h] {
        // With no remembered name, the first listed set is offered and remembered.
        h.ui.loadpatterns.trigger();
        EXPECT_EQ(h.ui.Text6.text(), QStringLiteral("a.pat"));
        EXPECT_EQ(h.f.patsetname, QStringLiteral("a.pat"));
        // Clicking a listed entry puts its name in the box and makes it the remembered set.
        h.ui.File4.userClick(1);
        EXPECT_EQ(h.ui.Text6.text(), QStringLiteral("b.pat"));
        EXPECT_EQ(h.f.patsetname, QStringLiteral("b.pat"));
        h.key(h.ui.Text6, Qt::Key_Escape);
    });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_TRUE(h.platform.messages.isEmpty());
}

// ---- Pattern settings

TEST(PatternSettings, TheThreeItemsAreOneRadioGroup)
{
    // Each row sets which item is ticked and the starting patuse and patresume, triggers one item,
    // then checks rndpatmode, patuse, patdir and that only the chosen item is ticked.
    const struct
    {
        const char* name;
        int patuse, patresume;
        // Member pointers let each row name its items, resolved through the harness's Controls.
        MenuItem Controls::*ticked;
        MenuItem Controls::*chosen;
        int rndpatmode, patuseAfter, patdirAfter;
    } cases[] = {
        {"NoPatternWhileFollowingOne", 1, 0, &Controls::usepattern, &Controls::dontusepattern, 0, 3, 3},
        {"RandomAfterNoPattern", 3, 0, &Controls::dontusepattern, &Controls::crnd1, 5, 0, 0},
        {"RandomLeavesASuspendedPattern", 3, 1, &Controls::dontusepattern, &Controls::crnd1, 5, 3, 2},
        {"UserPatternsAfterRandom", 1, 0, &Controls::crnd1, &Controls::usepattern, 0, 0, 0},
        {"TheTickedItemChangesNothing", 1, 0, &Controls::usepattern, &Controls::usepattern, 0, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(200, 150);
        Controls& ui = h.ui;
        tickOnly(ui.*c.ticked, {&ui.dontusepattern, &ui.usepattern, &ui.crnd1});
        (ui.*c.ticked).setChecked(true);
        for (MenuItem* item : {&ui.dontusepattern, &ui.usepattern, &ui.crnd1})
            if (item != &(ui.*c.ticked))
                item->setChecked(false);
        h.f.patuse = c.patuse;
        h.f.patresume = c.patresume;
        // patdir starts at 2, so rows can show whether a trigger keeps it or resets it.
        h.f.patdir = 2;
        // rndpatmode 5 goes with crnd1 being ticked, as the chosen crnd1 rows expect afterwards.
        h.f.rndpatmode = c.ticked == &Controls::crnd1 ? 5 : 0;
        (ui.*c.chosen).trigger();
        EXPECT_EQ(int(h.f.rndpatmode), c.rndpatmode);
        EXPECT_EQ(int(h.f.patuse), c.patuseAfter);
        EXPECT_EQ(int(h.f.patdir), c.patdirAfter);
        // Each trigger leaves clicklock at 1.
        EXPECT_EQ(int(h.f.clicklock), 1);
        for (MenuItem* item : {&ui.dontusepattern, &ui.usepattern, &ui.crnd1})
            EXPECT_EQ(item->checked(), item == &(ui.*c.chosen)) << item->name;
    }
}

TEST(PatternSettings, TheSizePromptStoresASizeFrom2To99)
{
    // Sizes below 2, empty text and text that is not a number give 2. "5." gives 5, and only the
    // first two digits count, so "123" gives 12.
    const std::pair<const char*, int> cases[] = {{"7", 7}, {"99", 99}, {"1", 2}, {"0", 2},  {"-4", 2},
                                                 {"", 2},  {".5", 2},  {"x", 2}, {"5.", 5}, {"123", 12}};
    for (const auto& [typed, size] : cases) {
        SCOPED_TRACE(typed);
        Harness h(200, 150);
        h.begin().then([&h, typed = typed] {
            h.ui.srndpatterns.trigger();
            // The prompt opens showing the current size, 5, and hides the menu items while it is
            // open.
            EXPECT_EQ(h.ui.Text7.text(), QStringLiteral("5"));
            EXPECT_FALSE(h.ui.srndpatterns.visible() || h.ui.newmaze.visible());
            h.ui.Text7.setText(QString());
            h.typeInto(h.ui.Text7, QString::fromLatin1(typed));
            h.key(h.ui.Text7, Qt::Key_Return);
        });
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
        const QString n = QString::number(size);
        EXPECT_EQ(int(h.f.rndmax), size);
        // Both size captions carry the stored size; their wording is checked as the program writes
        // it.
        EXPECT_EQ(h.ui.maxrnd.caption(), QStringLiteral("Random patterns are allways size \"%1\"").arg(n));
        EXPECT_EQ(h.ui.usernd.caption(), QStringLiteral("Random patterns are any size from \"1\" to \"%1\"").arg(n));
        EXPECT_FALSE(h.ui.Text7.visible() || h.ui.Label10.visible());
        EXPECT_TRUE(h.ui.srndpatterns.visible() && h.ui.newmaze.visible() && h.ui.editpatterns.visible());
        EXPECT_EQ(int(h.f.panelwait), 0);
    }
}

TEST(PatternSettings, EscClosesTheSizePromptWithoutAChange)
{
    Harness h(200, 150);
    h.begin().then([&h] {
        // usernd sets rndany to 1 and ticks it in place of maxrnd.
        h.ui.usernd.trigger();
        EXPECT_EQ(int(h.f.rndany), 1);
        EXPECT_TRUE(h.ui.usernd.checked() && !h.ui.maxrnd.checked());
    });
    h.then([&h] { h.ui.srndpatterns.trigger(); }).then([&h] {
        h.ui.Text7.setText(QStringLiteral("12"));
        // Escape after typing 12 must keep the size at 5 and close the prompt.
        h.key(h.ui.Text7, Qt::Key_Escape);
    });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(int(h.f.rndmax), 5);
    EXPECT_EQ(h.ui.maxrnd.caption(), QStringLiteral("Random patterns are allways size \"5\""));
    EXPECT_TRUE(h.ui.srndpatterns.visible());
    EXPECT_EQ(int(h.f.promptopen), 0);
}

// ---- The dead-end rule on the canvas

struct DeadEnd
{
    const char* name;
    int mazetype;
    // x1 and y1 are the square's top-left corner. The cells are 5 pixels apart, each 4 wide with a
    // one-pixel wall.
    int x1, y1;                            // the square, 4 by 4
    std::vector<std::pair<int, int>> path; // top-left corners of white cells
    // Stored in patreplayed. With 0, a dead end writes no 5.
    int replayed;
    bool deadEnd;
    bool recorded;
};

void PrintTo(const DeadEnd& c, std::ostream* os)
{
    *os << c.name;
}

class DeadEndRule : public ::testing::TestWithParam<DeadEnd>
{
};

TEST_P(DeadEndRule, ClosedOnFourSidesTurnsToWandering)
{
    const DeadEnd& c = GetParam();
    // A 40 by 40 surface, so a square at (1, 1) has the surface edges on its left and top.
    Harness h(40, 40);
    h.beginPalette();
    Form& f = h.f;
    Surface& s = h.surface;
    s.setPersistent(true);
    s.fillbox(0, 0, 39, 39, navy);
    for (const auto& [x, y] : c.path)
        s.fillbox(x, y, x + 3, y + 3, white);
    f.mazetype = c.mazetype;
    f.cellw = 5;
    f.cellh = 5;
    f.cellx1 = c.x1;
    f.celly1 = c.y1;
    f.cellx2 = c.x1 + 3;
    f.celly2 = c.y1 + 3;
    // No move, so only the dead-end test acts on the square.
    f.movecode = MoveCode::None;
    f.backok = 1;
    f.patreplayed = c.replayed;
    f.io.openOutput(1, QStringLiteral("t.pt"));
    // The output file is open while the rule runs, so a recorded 5 can be read back afterwards.
    f.underpass.makeunderpasses();
    f.io.close(1);
    EXPECT_EQ(int(f.backok), c.deadEnd ? -1 : 1);
    // A dead end paints the square white. Otherwise the square's area stays navy, since this test
    // never draws it.
    EXPECT_EQ(s.point(c.x1 + 1, c.y1 + 1), c.deadEnd ? white : navy);
    EXPECT_EQ(h.contents(QStringLiteral("t.pt")), QByteArray(c.recorded ? "5\r\n" : ""));
}

// Squares at (15, 15) have cells at 10 and 20 on each side. Three closed sides leave the square
// free. Edges beyond the surface close sides as the outside does.
const DeadEnd deadEnds[] = {
    {"ClosedByPath", MazeType::Regular, 15, 15, {{10, 15}, {20, 15}, {15, 10}, {15, 20}}, 1, true, true},
    {"ReplayedRecordsNothing", MazeType::Regular, 15, 15, {{10, 15}, {20, 15}, {15, 10}, {15, 20}}, 0, true, false},
    {"OneSideOpen", MazeType::Regular, 15, 15, {{10, 15}, {20, 15}, {15, 10}}, 1, false, false},
    {"BeyondTheSurfaceIsOutside", MazeType::Regular, 1, 1, {{6, 1}, {1, 6}}, 1, true, true},
    // A path cell beside the open side's cell, joined to nothing, closes it for 3d-mazes only.
    {"DiagonalPathCloses3d", 2, 15, 15, {{20, 15}, {15, 10}, {15, 20}, {10, 10}}, 1, true, true},
    {"DiagonalPathLeaves2d", 0, 15, 15, {{20, 15}, {15, 10}, {15, 20}, {10, 10}}, 1, false, false},
};

// Each case is named in test output by its own name field.
INSTANTIATE_TEST_SUITE_P(Canvas, DeadEndRule, ::testing::ValuesIn(deadEnds),
                         [](const ::testing::TestParamInfo<DeadEnd>& p) { return std::string(p.param.name); });

} // namespace
