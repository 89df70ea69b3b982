/*
 * Tests drawing save, load and bitmap import by driving the controls the way a user does: trigger
 * a menu item, type a name into its box, press Enter. A saved drawing is a pair of files. The
 * .maze file holds a settings record (one CRLF-ended line of comma-separated items, counted from
 * 1) followed by twelve pattern sections; the .bmp file holds the picture. Helpers edit single
 * record items to build damaged files. Look captures everything a load may change, so a test can
 * compare the state before and after. Each test first reaches the drawing stage with begun, then
 * reads reported errors from platform.messages.
 */
#include "files/record.h"
#include "support/bmpfixtures.h"
#include "support/harness.h"
#include "support/replacesteps.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <map>

// Lets googletest print QString values in failure messages as quoted UTF-8 text instead of raw
// bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Colours hold blue in the high byte and red in the low byte. For example, navy 0x800000 is read
// back from a saved bitmap as qRgb(0, 0, 0x80) in SaveFailuresAreToldAndLeaveTheOldPair.
constexpr Colour white = 0xFFFFFF, grey = 0x808080, blue = 0xFF0000, lime = 0x00FF00, navy = 0x800000;
constexpr Colour maroon = 0x000080, yellow = 0x00FFFF;

// Exact message texts; tests compare the whole message list against one of these, so a second or
// different message also fails.
const QString badName = QStringLiteral("Error: bad file name.");
const QString noFile = QStringLiteral("Error: can't find file.");
const QString noBitmap = QStringLiteral("Error: can't find bitmap.");
const QString damaged = QStringLiteral("Error: bad drawing file.");
const QString notSaved = QStringLiteral("Error: can't save drawing.");
const QString notLoaded = QStringLiteral("Error: can't load drawing.");

// The drawing stage after "Click to Begin", the main loop stopped between two turns.
void begun(Harness& h)
{
    h.begin();
    // A failed ASSERT here only returns from begun, so the calling test carries on after gtest has
    // recorded the failure.
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
}

void paint(Harness& h, int x1, int y1, int x2, int y2, Colour c)
{
    // Drawing is switched to persistent so the box lands in the persistent image, which look
    // captures and a save writes. The previous mode is then restored, so a caller that drew a
    // temporary cursor keeps that mode.
    const bool was = h.surface.persistent();
    h.surface.setPersistent(true);
    h.surface.fillbox(x1, y1, x2, y2, c);
    h.surface.setPersistent(was);
}

// The commands as the user gives them: the menu item, a name in the box, Enter.
void save(Harness& h, const QString& name)
{
    // Every command sequence in these tests clears clicklock before triggering its menu item.
    h.f.clicklock = 0;
    h.ui.sdrawing.trigger();
    h.ui.text1.setText(name);
    // Key code 13 is Enter, which commits the typed name; 27, used further down, is Esc.
    h.ui.text1.keyDownEvent(13, 0);
}

void load(Harness& h, const QString& name)
{
    h.f.clicklock = 0;
    h.ui.ldrawing.trigger();
    h.ui.Text4.setText(name);
    h.ui.Text4.keyDownEvent(13, 0);
}

void importBitmap(Harness& h, const QString& name)
{
    h.f.clicklock = 0;
    h.ui.importdrawing.trigger();
    h.ui.Text8.setText(name);
    h.ui.Text8.keyDownEvent(13, 0);
}

void write(Harness& h, const QString& file, const QByteArray& bytes)
{
    // The path is relative to the harness folder. WriteOnly truncates any existing file, and the
    // QFile destructor closes and flushes it; a failed open returns from write only.
    QFile out(h.path(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

QList<QByteArray> items(const QByteArray& file)
{
    // Only the settings record is split: everything before the first '\r'. Item k sits at index
    // k-1, so "1,,3\r\n…" gives ["1", "", "3"], and an empty file gives one empty item.
    return file.left(file.indexOf('\r')).split(',');
}

// The file with item k of its record replaced, or left out.
QByteArray withItem(const QByteArray& file, int k, const QByteArray& value)
{
    QList<QByteArray> record = items(file);
    // The value may itself contain a comma. "1,1" put in as item 88 gives the record an 89th item,
    // which is one of the damaged cases.
    record[k - 1] = value;
    // The record is rebuilt, and everything from the first '\r' on is kept byte for byte, so the
    // sections stay untouched.
    return record.join(',') + file.mid(file.indexOf('\r'));
}
QByteArray withItems(QByteArray file, std::initializer_list<std::pair<int, const char*>> changes)
{
    // Changes apply in order, each to the result of the one before, so a later change to the same
    // item wins.
    for (auto [k, value] : changes)
        file = withItem(file, k, value);
    return file;
}
QByteArray withoutItem(const QByteArray& file, int k)
{
    QList<QByteArray> record = items(file);
    // The record ends up one item short; the sections are kept as they are.
    record.removeAt(k - 1);
    return record.join(',') + file.mid(file.indexOf('\r'));
}

std::vector<MenuItem*> allMenuItems(Controls& ui)
{
// ORVENDEL_MENU_TREE expands the given macro once per menu entry; this definition turns each entry
// into &ui.name, so the list holds every menu item. The macro is undefined right after so the name
// does not leak.
#define ORVENDEL_MENU_ITEM(name, parent, caption, state) &ui.name,
    return {ORVENDEL_MENU_TREE(ORVENDEL_MENU_ITEM)};
#undef ORVENDEL_MENU_ITEM
}

// What a load may change, as the user and the next maze see it. Items that a load takes as
// numbers compare as numbers (an empty item loads as 0); the window's place is not kept.
struct Look
{
    // The persistent image only: temporary marks such as the cursor outline are not part of the
    // drawing.
    QImage picture;
    std::vector<double> items;
    // True only for items whose emptiness is compared (see asRead); every other item contributes
    // false here.
    std::vector<bool> empty;
    // The twelve pattern sections, one vector of codes each, in file order.
    std::array<std::vector<int>, 12> patterns;
    QString caption, maxrnd, usernd;
    // Keyed by menu item name, so differing ticks show up by name in the failure output.
    std::map<std::string, bool> ticks;
    std::vector<QString> roleCaptions;
    std::vector<int> lastSquare;
    // The defaulted comparison is used where a test needs a plain yes/no, not field-by-field
    // output.
    bool operator==(const Look&) const = default;
};

Look look(Harness& h)
{
    Form& f = h.f;
    Look l;
    l.picture = h.surface.persistentImage();
    // capture builds the record a save would write from the current form state; if it fails, the
    // picture is still returned so the comparison shows the rest.
    const std::optional<DrawingRecord> record = DrawingRecord::capture(f);
    EXPECT_TRUE(record);
    if (!record)
        return l;
    for (int k = 1; k <= DrawingRecord::itemCount; ++k) {
        // Items 31 to 37 hold the window's size, state and place (the save test finds 1016 and 689
        // at items 31 and 32), and a load does not restore them.
        if (k >= 31 && k <= 37)
            continue;
        // For these items an empty value and 0 must stay apart, so emptiness is compared too; the
        // other items compare only as numbers.
        const bool asRead = k == 21 || (k >= 57 && k <= 72) || k == 86 || k == 87;
        l.items.push_back(record->item(k).value);
        l.empty.push_back(asRead && record->item(k).empty);
    }
    l.patterns = record->sections;
    l.caption = h.ui.caption();
    l.maxrnd = h.ui.maxrnd.caption();
    l.usernd = h.ui.usernd.caption();
    for (MenuItem* item : allMenuItems(h.ui))
        l.ticks[item->name] = item->checked();
    for (int k = 1; k <= 34; ++k)
        l.roleCaptions.push_back(h.ui.Check(k).caption() + QString::number(h.ui.Check(k).value()));
    l.lastSquare = {f.lastx1, f.lasty1, f.lastx2, f.lasty2};
    return l;
}

void expectSame(const Look& a, const Look& b)
{
    // QImage has no gtest printer, so a failure shows only this label instead of the pixels.
    EXPECT_TRUE(a.picture == b.picture) << "the picture";
    EXPECT_EQ(a.items, b.items);
    EXPECT_EQ(a.empty, b.empty);
    EXPECT_EQ(a.patterns, b.patterns);
    EXPECT_EQ(a.caption, b.caption);
    EXPECT_EQ(a.maxrnd, b.maxrnd);
    EXPECT_EQ(a.usernd, b.usernd);
    EXPECT_EQ(a.ticks, b.ticks);
    EXPECT_EQ(a.roleCaptions, b.roleCaptions);
    EXPECT_EQ(a.lastSquare, b.lastSquare);
}

TEST(DrawingFile, SaveWritesTheSettingsRecordAndThePatternSections)
{
    Harness h(1016, 689);
    begun(h);
    Form& f = h.f;
    // The cursor square is given as first corner and last corner; these are the first four record
    // items.
    f.cellx1 = 100, f.celly1 = 100, f.cellx2 = 109, f.celly2 = 109;
    f.drawcolor = 0;
    f.startx1 = 10, f.starty1 = 10, f.startx2 = 19, f.starty2 = 19;
    // 8421504 is grey 0x808080 and 16711680 is blue 0xFF0000, written in decimal the way the
    // record stores them.
    f.startcolor = 8421504;
    f.finishx1 = 490, f.finishy1 = 290, f.finishx2 = 499, f.finishy2 = 299;
    f.endcolor = 16711680;
    f.mazecolor = white;
    f.creator = 1;
    f.backcolor = 0;
    f.bordercolor = 8421504;
    tickOnly(h.ui.pthin, {&h.ui.pthick});
    const QImage drawing = h.surface.persistentImage();
    h.surface.setPersistent(false);
    // Drawn with persistence off, so it reaches the window but must not reach the saved bitmap.
    h.surface.box(100, 100, 109, 109, 0x0000FF); // the cursor's outline
    save(h, QStringLiteral("abc.xyz"));

    EXPECT_TRUE(h.platform.messages.isEmpty()) << h.platform.messages.join(' ').toStdString();
    const QByteArray file = h.contents(QStringLiteral("abc.maze"));
    // The record together with its CRLF, so that the rest of the file starts exactly at the first
    // section.
    const QByteArray record = file.left(file.indexOf("\r\n") + 2);
    EXPECT_TRUE(record.startsWith("100,100,109,109,0,10,10,19,19,8421504,490,290,499,299,16711680,10,10,10,10,0,4,0,0,"
                                  "16777215,0,0,0,1,1,0,1016,689,"))
        << record.toStdString();
    // The tail is checked separately because the middle includes window items whose values depend
    // on the platform.
    EXPECT_TRUE(record.endsWith(",0,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,65535,,16777215,16777215,16777215,16777215,"
                                "16777215,16777215,16777215,16777215,16777215,16777215,16777215,16777215,16777215,"
                                "16777215,16777215,16777215,0,0,0,5,,0,,,,,0,0,,0,8421504,1\r\n"))
        << record.toStdString();
    // 87 commas means exactly 88 items.
    EXPECT_EQ(record.count(','), 87);
    // Indices 32 to 36 are items 33 to 37: the window's state and place, which may differ between
    // runs, so only their form is checked.
    const QList<QByteArray> window = items(file).mid(32, 5);
    for (const QByteArray& item : window)
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^-?(0|[1-9][0-9]*)$")).match(QString::fromLatin1(item)).hasMatch())
            << "the window's state and place as whole numbers: " << item.toStdString();

    // Twelve reset patterns: each its code, then the end line.
    QByteArray sections;
    // With the pattern files reset, each section is just its direction code followed by the end
    // line; the codes run 1 to 4 three times.
    for (int d : {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4})
        sections += QByteArray::number(d) + "\r\n9999,88\r\n";
    EXPECT_EQ(file.mid(record.size()), sections);
    // One record line plus two lines for each of the twelve sections: 1 + 24 = 25.
    EXPECT_EQ(file.count("\r\n"), 25);

    const QImage picture = h.picture(QStringLiteral("abc.bmp"));
    EXPECT_EQ(picture.size(), QSize(1016, 689));
    // Offset 28 of a BMP file is the bits-per-pixel field of its info header.
    EXPECT_EQ(quint8(h.contents(QStringLiteral("abc.bmp"))[28]), 24) << "24 bits a pixel";
    EXPECT_TRUE(picture.convertToFormat(QImage::Format_RGB32) == drawing.convertToFormat(QImage::Format_RGB32))
        << "the picture without the cursor";
    // Saving wipes the cursor outline off the window and leaves the persistent drawing showing.
    EXPECT_TRUE(h.surface.windowImage() == drawing) << "the cursor's marks are wiped, the picture stays";
    EXPECT_EQ(int(f.movecode), 9999);
    // In "abc.xyz" the dot is the fourth character, the value expected here.
    EXPECT_EQ(int(f.namepos), 4);
    EXPECT_EQ(h.ui.File2.count(), 1) << "the new drawing is listed for loading at once";
    EXPECT_FALSE(h.ui.text1.visible());
    EXPECT_TRUE(h.ui.sdrawing.visible()) << "the menus come back";
}

TEST(DrawingFile, SaveTakesTheEndPointOptionFromItsTicks)
{
    Harness h(120, 90);
    begun(h);
    Controls& ui = h.ui;
    const struct
    {
        std::vector<MenuItem*> ticked;
        int option;
    } cases[] = {
        {{&ui.largestsolution}, 1},
        {{&ui.includeunderpasses, &ui.mostunderpasses}, 3},
        {{}, 3},
    };
    for (const auto& c : cases) {
        for (MenuItem* item : {&ui.userplace, &ui.largestsolution, &ui.includeunderpasses, &ui.mostunderpasses})
            item->setChecked(std::find(c.ticked.begin(), c.ticked.end(), item) != c.ticked.end());
        h.f.finishfound = 1;
        save(h, QStringLiteral("e"));
        EXPECT_EQ(int(h.f.finishfound), 0);
        // Index 25 is item 26. Largest solution alone gives 1; both underpass ticks give 3, and so
        // does no tick at all.
        EXPECT_EQ(items(h.contents(QStringLiteral("e.maze")))[25], QByteArray::number(c.option));
    }
}

// A drawing saved, the program back at its title and begun again, then the drawing loaded: the
// picture, every setting, the patterns, the captions and the ticks are as they were.
TEST(DrawingFile, RoundTripBringsEverythingBack)
{
    const struct Drawing
    {
        const char* what;
        QString name;
        std::function<void(Harness&)> prepare;
    } drawings[] = {
        {"roles, a maze colour, a random size and random patterns", QStringLiteral("rt"),
         [](Harness& h) {
             Form& f = h.f;
             paint(h, 20, 20, 99, 59, navy);
             paint(h, 40, 70, 79, 119, grey);
             paint(h, 30, 30, 31, 31, 0x800001);
             h.ui.Check(3).setValue(0);
             h.ui.Check(12).setValue(1);
             f.maze(2) = lime;
             f.individualmaze = 1;
             f.rndmax = 7;
             f.patterns.setrandomcaptions(7);
             f.rndany = 1;
             tickOnly(h.ui.usernd, {&h.ui.maxrnd});
             f.rndpatmode = 5;
             tickOnly(h.ui.crnd1, {&h.ui.usepattern, &h.ui.dontusepattern});
             tickOnly(h.ui.pthin, {&h.ui.pthick});
             // A non-default pattern file, so the sections carry something a reset would not give
             // back.
             write(h, QStringLiteral("Left.pt"), "1\r\n1\r\n3\r\n9999,88\r\n");
         }},
        {"a 3d-pipe drawing from a bitmap, wall size 7.5", QStringLiteral("pipe"),
         [](Harness& h) {
             Form& f = h.f;
             h.surface.setBackColour(grey);
             paint(h, 0, 0, 50, 50, blue);
             f.mazetype = MazeType::Pipe3d;
             h.ui.setCaption(QStringLiteral("The Orvendel-(drawing picture for '3d-pipe-mazes')"));
             f.cellw = 7.5;
             f.cellh = 7.5;
             f.stepx = 16;
             f.stepy = 16;
             f.imported = 1;
             f.difficulty = 6;
             f.pathsize = 2;
             f.automin = 1;
             tickOnly(h.ui.aon, {&h.ui.aoff});
             f.playlevel = 2;
             tickOnly(h.ui.hardmode, {&h.ui.playmodeoff, &h.ui.easymode});
             f.stoptofinish = 1;
             tickOnly(h.ui.stopfinish, {&h.ui.gofinish});
             f.patuse = 3;
             f.patdir = 3;
             tickOnly(h.ui.dontusepattern, {&h.ui.usepattern, &h.ui.crnd1});
             // The same for the 3d-pipe direction file, together with wall size 7.5 and pitch 16,
             // which is outside the pitch-equals-wall-or-twice-wall rule that the damaged-file
             // test applies to the default drawing.
             write(h, QStringLiteral("3dpipedown.pt"), "2\r\n5\r\n9999,88\r\n");
         }},
        {"a 3d drawing with four-way symmetry under the empty name", QString(),
         [](Harness& h) {
             Form& f = h.f;
             paint(h, 100, 100, 150, 150, maroon);
             f.mazetype = MazeType::Maze3d;
             h.ui.setCaption(QStringLiteral("The Orvendel-(drawing picture for '3d-mazes')"));
             f.symmetry = 3;
             f.drawoff = 1;
             f.notrail = 1;
             f.endpointmode = 3;
             tickOnly(h.ui.mostunderpasses, {&h.ui.userplace, &h.ui.largestsolution, &h.ui.includeunderpasses});
             f.maze(16) = yellow;
         }},
    };
    for (const Drawing& d : drawings) {
        SCOPED_TRACE(d.what);
        Harness h(320, 240);
        Form& f = h.f;
        Look before;
        // then queues a step for each turn, and when runs its action once the condition holds;
        // nothing runs until h.run.
        h.begin();
        h.then([&] { d.prepare(h); });
        // Three empty turns, taken before the snapshot, so ticks set by prepare are brought in
        // line with the form.
        for (int i = 0; i < 3; ++i) // a whole drawing turn brings the ticks in line
            h.then({});
        h.then([&] {
            before = look(h);
            save(h, d.name);
        });
        h.then([&] { h.ui.quit2.trigger(); });
        h.when([&] { return f.mode == Mode::Title; }, [&] { h.ui.Command2.press(); });
        // Loading only after the drawing stage has been entered a second time, so the load lands
        // on a freshly begun drawing.
        h.when([&] { return f.mode == Mode::Drawing && f.drawnbefore == 1; }, [&] { load(h, d.name); });
        for (int i = 0; i < 3; ++i)
            h.then({});
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
        EXPECT_TRUE(h.platform.messages.isEmpty()) << h.platform.messages.join(' ').toStdString();
        expectSame(look(h), before);
        // After the load, the last-colour fields follow the loaded start and end colours.
        EXPECT_EQ(int(f.laststartcolor), f.startcolor);
        EXPECT_EQ(int(f.lastendcolor), int(f.endcolor));
        EXPECT_EQ(int(f.movecode), 9999);
        EXPECT_TRUE(f.patsetname.isEmpty());
    }
}

TEST(DrawingFile, LoadSetsTheCaptionTicksAndCreateMenusOfTheDrawing)
{
    Harness h(200, 150);
    begun(h);
    Controls& ui = h.ui;
    save(h, QStringLiteral("d"));
    const QByteArray good = h.contents(QStringLiteral("d.maze"));
    auto loadWith = [&](std::initializer_list<std::pair<int, const char*>> changes) {
        // Every load starts again from the same good file, with only the listed items changed.
        write(h, QStringLiteral("d.maze"), withItems(good, changes));
        load(h, QStringLiteral("d"));
        EXPECT_TRUE(h.platform.messages.isEmpty()) << h.platform.messages.join(' ').toStdString();
    };

    // Item 85 is the imported flag, which brings back all four create menus.
    loadWith({{85, "1"}});
    for (MenuItem* item : {&ui.createreg, &ui.create3d, &ui.create3dpipe, &ui.changewallsize}) {
        EXPECT_TRUE(item->visible() && item->enabled()) << "an imported picture offers " << item->name;
    }
    // Item 20 set to 1 picks the 3d-pipe kind; the pitch items 18 and 19 are set to 20, twice the
    // default wall size of 10, so the load accepts them.
    loadWith({{20, "1"}, {18, "20"}, {19, "20"}});
    EXPECT_EQ(ui.caption(), QStringLiteral("The Orvendel-(drawing picture for '3d-pipe-mazes')"));
    EXPECT_TRUE(ui.create3dpipe.checked());
    for (MenuItem* item : {&ui.createreg, &ui.create3d, &ui.create3dpipe, &ui.changewallsize})
        EXPECT_FALSE(item->visible() || item->enabled()) << "a drawn pipe picture hides " << item->name;

    const struct
    {
        const char* underpass;
        bool shortTicked, longTicked;
    } lengths[] = {{"0", true, false}, {"1", false, true}, {"2", false, false}};
    for (const auto& l : lengths) {
        // Item 88 picks the underpass length: 0 ticks pthick, 1 ticks pthin, 2 ticks neither.
        loadWith({{88, l.underpass}});
        EXPECT_EQ(ui.pthick.checked(), l.shortTicked) << l.underpass;
        EXPECT_EQ(ui.pthin.checked(), l.longTicked) << l.underpass;
    }

    h.f.patdir = 2;
    // Item 73 set to 1 keeps the direction set just before. Set to 3, with item 78 at 5, it clears
    // the direction and moves the tick to crnd1.
    loadWith({{73, "1"}});
    EXPECT_EQ(int(h.f.patdir), 2) << "a followed pattern keeps its ticks and direction";
    EXPECT_TRUE(ui.usepattern.checked());
    loadWith({{73, "3"}, {78, "5"}});
    EXPECT_EQ(int(h.f.patdir), 0);
    EXPECT_TRUE(ui.crnd1.checked());
    EXPECT_FALSE(ui.usepattern.checked() || ui.dontusepattern.checked());

    // Window items 31 to 34 may hold a fraction, an exponent or zero, because a load ignores them;
    // item 76 gives the random size used in both captions.
    loadWith({{76, "12.5"}, {31, "-3.25"}, {32, "1e3"}, {33, "7"}, {34, "0"}, {79, ""}});
    EXPECT_EQ(ui.maxrnd.caption(), QStringLiteral("Random patterns are allways size \"12.5\""));
    EXPECT_EQ(ui.usernd.caption(), QStringLiteral("Random patterns are any size from \"1\" to \"12.5\""));
    EXPECT_FALSE(h.f.rndleft.isEmpty()) << "an empty item taken as a number is 0";
    EXPECT_GT(h.platform.maximizes, 0) << "the window is maximised whatever the file says";
}

// The first eleven sections drop a 9999 and end at 88; the twelfth ends at its 9999.
TEST(DrawingFile, SectionsEndAsTheReadersOfThePatternFilesExpect)
{
    Harness h(200, 150);
    begun(h);
    save(h, QStringLiteral("s"));
    QByteArray file = h.contents(QStringLiteral("s.maze"));
    // Despite its name, this is the length of the record with its CRLF, where the sections begin.
    const int sections = file.indexOf("\r\n") + 2;
    QByteArray body;
    // The first section has an extra 9999 that must be dropped, giving Left.pt "1, 2, end".
    body += "1\r\n9999\r\n2\r\n9999,88\r\n";
    for (int s = 2; s <= 11; ++s)
        body += "3,9999,88\r\n";
    // The twelfth section stops at its first 9999, so the 3 after it never reaches 3dpipedown.pt.
    body += "4\r\n9999\r\n3\r\n9999,88\r\n";
    write(h, QStringLiteral("s.maze"), file.left(sections) + body);
    load(h, QStringLiteral("s"));
    ASSERT_TRUE(h.platform.messages.isEmpty()) << h.platform.messages.join(' ').toStdString();
    EXPECT_EQ(h.contents(QStringLiteral("Left.pt")), QByteArray("1\r\n2\r\n9999,88\r\n"));
    EXPECT_EQ(h.contents(QStringLiteral("up.pt")), QByteArray("3\r\n9999,88\r\n"));
    EXPECT_EQ(h.contents(QStringLiteral("3dpipedown.pt")), QByteArray("4\r\n9999,88\r\n"));
}

TEST(DrawingFile, DamagedSettingsFilesAreRefusedAndChangeNothing)
{
    Harness h(200, 150);
    begun(h);
    paint(h, 10, 10, 60, 40, navy);
    write(h, QStringLiteral("Left.pt"), "1\r\n3\r\n9999,88\r\n");
    save(h, QStringLiteral("good"));
    const QByteArray good = h.contents(QStringLiteral("good.maze"));
    const QByteArray picture = h.contents(QStringLiteral("good.bmp"));
    const int record = good.indexOf("\r\n") + 2;
    // Something else on the window, so a load that went through would show.
    paint(h, 0, 0, 199, 149, white);
    h.f.cellw = 20;

    const struct
    {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"empty", QByteArray()},
        {"cut inside line 1", good.left(40)},
        {"cut at the end of line 1", good.left(record)},
        {"cut inside a section", good.left(record + 4)},
        {"no end line", good.left(good.size() - 9)},
        {"a letter in a number", withItem(good, 1, "1O")},
        {"a plus sign", withItem(good, 2, "+5")},
        {"a wall size of 0", withItems(good, {{16, "0"}, {17, "0"}, {18, "0"}, {19, "0"}})},
        {"a wall size of 51", withItems(good, {{16, "51"}, {17, "51"}, {18, "51"}, {19, "51"}})},
        {"a huge number", withItem(good, 1, "99999999999999999999999")},
        {"a huge number where any value goes", withItem(good, 25, "1e300")},
        {"a number that is not finite", withItem(good, 5, "inf")},
        {"not a number at all", withItem(good, 23, "nan")},
        {"a pitch other than the wall size or twice it", withItem(good, 18, "15")},
        {"a maze kind of 3", withItem(good, 20, "3")},
        {"a stage other than drawing", withItem(good, 22, "2")},
        {"a role box of 2", withItem(good, 39, "2")},
        {"a role box with a fraction", withItem(good, 40, "0.5")},
        {"an empty role box", withItem(good, 41, "")},
        {"a colour beyond white", withItem(good, 57, "16777216")},
        {"a negative colour", withItem(good, 5, "-1")},
        {"a random size of 100", withItem(good, 76, "100")},
        {"a random size of 1", withItem(good, 76, "1")},
        {"a square far off any window", withItem(good, 1, "5000000")},
        {"an item too many", withItem(good, 88, "1,1")},
        {"an item too few", withoutItem(good, 87)},
        {"a section code that is no number", good.left(record) + "x" + good.mid(record + 1)},
        {"a section code with a fraction", good.left(record) + "1.5" + good.mid(record + 1)},
        {"an 88 inside a section", good.left(record) + "88\r\n" + good.mid(record)},
        {"an 88 inside the last section", good.left(good.size() - 9) + "88\r\n9999,88\r\n"},
        {"a move code of 7", good.left(record) + "7\r\n" + good.mid(record)},
        {"a move code of -3 in the last section", good.left(good.size() - 9) + "-3\r\n9999,88\r\n"},
        {"a move code of 0", good.left(record) + "0\r\n" + good.mid(record)},
        {"an empty item in a section", good.left(record) + ",\r\n" + good.mid(record)},
    };
    const Look before = look(h);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Guards against a case that leaves the file unchanged and so would test nothing.
        ASSERT_NE(c.file, good);
        write(h, QStringLiteral("bad.maze"), c.file);
        // A good bitmap goes beside each damaged record, so the record alone is what gets refused.
        write(h, QStringLiteral("bad.bmp"), picture);
        h.platform.messages.clear();
        load(h, QStringLiteral("bad"));
        // Exactly one message per load, with no second error on top of it.
        EXPECT_EQ(h.platform.messages, QStringList{damaged});
        expectSame(look(h), before);
        EXPECT_EQ(int(h.f.cellw), 20);
        EXPECT_FALSE(h.ui.Text4.visible()) << "the prompt closes";
        EXPECT_EQ(int(h.f.panelwait), 0);
    }
}

TEST(DrawingFile, AMissingOrDamagedFileOfThePairChangesNothing)
{
    Harness h(200, 150);
    begun(h);
    save(h, QStringLiteral("pair"));
    paint(h, 0, 0, 50, 50, navy);
    // Each name leaves out one half of the pair: settings without a picture, or a picture without
    // settings.
    QFile::copy(h.path(QStringLiteral("pair.maze")), h.path(QStringLiteral("nopicture.maze")));
    QFile::copy(h.path(QStringLiteral("pair.bmp")), h.path(QStringLiteral("nosettings.bmp")));
    QDir(h.dir()).mkdir(QStringLiteral("sub"));
    // A complete pair inside a subfolder, still refused because the name is a path.
    QFile::copy(h.path(QStringLiteral("pair.maze")), h.path(QStringLiteral("sub/pair.maze")));
    QFile::copy(h.path(QStringLiteral("pair.bmp")), h.path(QStringLiteral("sub/pair.bmp")));
    QByteArray cut = h.contents(QStringLiteral("pair.bmp"));
    // A bitmap 100 bytes short, reported the same way as a missing one.
    cut.chop(100);
    write(h, QStringLiteral("cut.maze"), h.contents(QStringLiteral("pair.maze")));
    write(h, QStringLiteral("cut.bmp"), cut);
    const Look before = look(h);
    const struct
    {
        QString name, message;
    } cases[] = {
        {QStringLiteral("nopicture"), noBitmap},
        {QStringLiteral("nosettings"), noFile},
        {QStringLiteral("cut"), noBitmap},
        {QStringLiteral("sub/pair"), noFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        h.platform.messages.clear();
        load(h, c.name);
        EXPECT_EQ(h.platform.messages, QStringList{c.message});
        expectSame(look(h), before);
    }
}

TEST(DrawingFile, NamesAreCutAtTheFirstDotAndAreNeverPathsNorTheProgramsPictures)
{
    Harness h(120, 90);
    begun(h);
    const struct
    {
        QString typed, written;
    } names[] = {
        {QStringLiteral("abc"), QStringLiteral("abc")},
        {QStringLiteral("  two.xyz"), QStringLiteral("two")},
        {QStringLiteral("three.maze.bmp"), QStringLiteral("three")},
        {QStringLiteral("blank "), QStringLiteral("blank ")},
        {QStringLiteral(" .hidden"), QString()},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.typed.toStdString());
        save(h, n.typed);
        EXPECT_TRUE(h.platform.messages.isEmpty());
        EXPECT_TRUE(QFile::exists(h.path(n.written + QStringLiteral(".maze"))));
        EXPECT_TRUE(QFile::exists(h.path(n.written + QStringLiteral(".bmp"))));
    }
    for (const QString& refused :
         {QStringLiteral("sub/x"), QStringLiteral("back\\slash"), QStringLiteral("title"),
          QStringLiteral("Example11.maze"), QStringLiteral("drawing1b"), QStringLiteral("credit2")}) {
        SCOPED_TRACE(refused.toStdString());
        // Hidden files are listed too, so a dot-named file written by mistake would also be
        // caught.
        const QStringList before = QDir(h.dir()).entryList(QDir::Files | QDir::Hidden);
        h.platform.messages.clear();
        save(h, refused);
        EXPECT_EQ(h.platform.messages, QStringList{badName});
        EXPECT_EQ(QDir(h.dir()).entryList(QDir::Files | QDir::Hidden), before);
    }
}

TEST(DrawingFile, ADrawingUnderTheEmptyNameIsListedAndListedNamesAreUsedWhole)
{
    Harness h(120, 90);
    begun(h);
    Controls& ui = h.ui;
    save(h, QString());
    const QString longName = QStringLiteral("a-name-longer-than-typing-allows");
    // Copied rather than typed, since typing stops at 25 characters and this name is longer.
    QFile::copy(h.path(QStringLiteral(".maze")), h.path(longName + QStringLiteral(".maze")));
    QFile::copy(h.path(QStringLiteral(".bmp")), h.path(longName + QStringLiteral(".bmp")));
    save(h, QStringLiteral("x")); // a save lists the drawings anew
    // ".maze", the long name and "x"; the empty-name drawing comes first.
    ASSERT_EQ(ui.File2.count(), 3);
    EXPECT_EQ(ui.File2.item(0), QStringLiteral(".maze"));

    h.f.clicklock = 0;
    ui.ldrawing.trigger();
    ui.File2.userClick(1);
    // A name picked from the list is used whole, including its extension, and also becomes
    // drawingname.
    EXPECT_EQ(ui.Text4.text(), longName + QStringLiteral(".maze")) << "a listed name stays whole";
    EXPECT_EQ(h.f.drawingname, longName + QStringLiteral(".maze"));
    ui.Text4.keyDownEvent(13, 0);
    EXPECT_TRUE(h.platform.messages.isEmpty()) << h.platform.messages.join(' ').toStdString();

    h.f.clicklock = 0;
    ui.ldrawing.trigger();
    ui.File2.userClick(0);
    ui.Text4.keyDownEvent(13, 0);
    EXPECT_TRUE(h.platform.messages.isEmpty()) << "the drawing saved under the empty name loads";

    h.f.clicklock = 0;
    ui.sdrawing.trigger();
    // One character more than the box takes; Esc afterwards closes the prompt without saving.
    h.typeInto(ui.text1, QString(26, QLatin1Char('n')));
    EXPECT_EQ(ui.text1.text().size(), 25) << "typing stops at 25 characters";
    h.key(ui.text1, Qt::Key_Escape);
}

TEST(DrawingFile, PromptsPresetTheirNamesAndEscChangesNothing)
{
    Harness h(120, 90);
    begun(h);
    Controls& ui = h.ui;
    Form& f = h.f;
    auto openLoad = [&] {
        f.clicklock = 0;
        ui.ldrawing.trigger();
        return ui.Text4.text();
    };
    // Esc, key code 27.
    auto escape = [&](TextBox& box) { box.keyDownEvent(27, 0); };

    EXPECT_EQ(openLoad(), QString()) << "nothing listed";
    escape(ui.Text4);
    save(h, QStringLiteral("b"));
    save(h, QStringLiteral("a"));
    EXPECT_EQ(openLoad(), QStringLiteral("a.maze")) << "the first listed";
    EXPECT_EQ(f.drawingname, QStringLiteral("a.maze"));
    escape(ui.Text4);
    f.drawingname = QStringLiteral("b.maze");
    EXPECT_EQ(openLoad(), QStringLiteral("b.maze")) << "the one chosen last";
    escape(ui.Text4);
    f.drawingname = QStringLiteral("a.maze");
    openLoad();
    // A list selection survives Esc and outweighs drawingname the next time the prompt opens.
    ui.File2.userClick(1);
    escape(ui.Text4);
    f.drawingname = QStringLiteral("a.maze");
    EXPECT_EQ(openLoad(), QStringLiteral("b.maze")) << "the selected one";
    escape(ui.Text4);

    const Look before = look(h);
    for (TextBox* box : {&ui.text1, &ui.Text4, &ui.Text8}) {
        SCOPED_TRACE(box->name);
        f.clicklock = 0;
        (box == &ui.text1 ? ui.sdrawing : box == &ui.Text4 ? ui.ldrawing : ui.importdrawing).trigger();
        EXPECT_EQ(int(f.panelwait), 1);
        // While a prompt is open, the menus are hidden and panelwait is 1.
        EXPECT_FALSE(ui.sdrawing.visible() || ui.quit2.visible());
        box->setText(QStringLiteral("zzz"));
        escape(*box);
        EXPECT_FALSE(box->visible() || box->enabled());
        EXPECT_EQ(int(f.panelwait), 0);
        EXPECT_EQ(int(f.promptopen), 0);
        EXPECT_TRUE(ui.sdrawing.visible() && ui.ldrawing.visible() && ui.quit2.visible());
    }
    expectSame(look(h), before);
    EXPECT_FALSE(QFile::exists(h.path(QStringLiteral("zzz.maze"))));
    EXPECT_TRUE(h.platform.messages.isEmpty());
}

// A save replaces both files of the pair or neither, whichever step fails.
TEST(DrawingFile, SaveFailuresAreToldAndLeaveTheOldPair)
{
    Harness h(120, 90);
    begun(h);
    save(h, QStringLiteral("old"));
    paint(h, 0, 0, 30, 30, navy);
    h.f.cellw = 20;
    // failEveryStep fails each file step in turn, expecting notSaved and no change, then returns
    // how many steps it counted; replacing a pair takes six.
    EXPECT_EQ(failEveryStep(
                  h, [&] { save(h, QStringLiteral("old")); }, notSaved),
              6)
        << "two files written, two old ones moved aside, two new ones put in place";
    EXPECT_EQ(items(h.contents(QStringLiteral("old.maze")))[15], "20") << "at last the new pair";
    // The last, unfailed run wrote the navy square, which reads back as qRgb(0, 0, 0x80).
    EXPECT_EQ(h.picture(QStringLiteral("old.bmp")).pixel(0, 0), qRgb(0, 0, 0x80));
    EXPECT_EQ(failEveryStep(
                  h, [&] { save(h, QStringLiteral("new")); }, notSaved),
              4)
        << "a pair new to the folder";

    // A name the file system cannot give a file: a folder holds it.
    const QByteArray oldSettings = h.contents(QStringLiteral("old.maze"));
    QDir(h.dir()).rename(QStringLiteral("old.bmp"), QStringLiteral("kept.bmp"));
    // A folder now holds the bitmap's name, so that file cannot be written; the name is refused
    // before the settings file is touched.
    QDir(h.dir()).mkdir(QStringLiteral("old.bmp"));
    h.platform.messages.clear();
    save(h, QStringLiteral("old"));
    EXPECT_EQ(h.platform.messages, QStringList{badName});
    EXPECT_EQ(h.contents(QStringLiteral("old.maze")), oldSettings) << "the settings of the old pair stay";

    // A pattern file that cannot be read: the save would be incomplete.
    h.platform.messages.clear();
    // One pattern file missing makes the save fail before either file of the pair exists.
    QFile::remove(h.path(QStringLiteral("3dup.pt")));
    save(h, QStringLiteral("other"));
    EXPECT_EQ(h.platform.messages, QStringList{notSaved});
    EXPECT_FALSE(QFile::exists(h.path(QStringLiteral("other.maze"))));
    EXPECT_FALSE(QFile::exists(h.path(QStringLiteral("other.bmp"))));
}

// A load rewrites the twelve pattern files together: a failure at any step leaves all twelve,
// the picture and every setting as they were.
TEST(DrawingFile, ALoadThatCannotWriteThePatternsChangesNothing)
{
    Harness h(120, 90);
    begun(h);
    write(h, QStringLiteral("Left.pt"), "1\r\n3\r\n9999,88\r\n");
    write(h, QStringLiteral("3dpipedown.pt"), "5\r\n9999,88\r\n");
    paint(h, 10, 10, 40, 40, navy);
    save(h, QStringLiteral("d"));
    // The pattern files are reset after the save, so a successful load must write the saved
    // patterns back.
    h.f.patterns.resetallpatternfiles();
    paint(h, 0, 0, 119, 89, white);
    h.f.cellw = 20;
    const Look before = look(h);
    EXPECT_EQ(failEveryStep(
                  h, [&] { load(h, QStringLiteral("d")); }, notLoaded),
              12 + 12 + 12)
        << "twelve files written, twelve old ones moved aside, twelve new ones put in place";
    EXPECT_EQ(h.contents(QStringLiteral("Left.pt")), QByteArray("1\r\n3\r\n9999,88\r\n"));
    EXPECT_EQ(h.contents(QStringLiteral("3dpipedown.pt")), QByteArray("5\r\n9999,88\r\n"));
    EXPECT_EQ(int(h.f.cellw), 10);
    EXPECT_FALSE(look(h) == before);
}

// The generator keeps pattern files it reads again and again; a load replaces them.
TEST(DrawingFile, LoadedPatternsReachTheGenerator)
{
    Harness h(120, 90);
    begun(h);
    save(h, QStringLiteral("p"));
    TextFiles& io = h.f.io;
    // Slot 3 now holds a cached reader of up.pt, which the load must replace.
    ASSERT_TRUE(io.openInputCached(3, QStringLiteral("up.pt")));
    io.close(3);
    QByteArray file = h.contents(QStringLiteral("p.maze"));
    // QByteArray::replace changes every section whose code is 3, so each becomes 4, 4, end.
    file.replace("\r\n3\r\n9999,88\r\n", "\r\n4\r\n4\r\n9999,88\r\n");
    write(h, QStringLiteral("p.maze"), file);
    load(h, QStringLiteral("p"));
    ASSERT_TRUE(io.openInputCached(3, QStringLiteral("up.pt")));
    // A reader opened after the load sees the new contents, not the cached old ones.
    EXPECT_EQ(h.f.patterns.readPatternItem(3), 4);
    EXPECT_EQ(h.f.patterns.readPatternItem(3), 4);
    EXPECT_EQ(h.f.patterns.readPatternItem(3), 9999);
}

TEST(ImportBitmap, ShowsThePictureUnscaledAndOffersEveryMazeKind)
{
    Harness h(120, 90);
    begun(h);
    Controls& ui = h.ui;
    write(h, QStringLiteral("pic.bmp"), bmpfixtures::bytes(bmpfixtures::Kind::Rle8));
    // Only the first 60 bytes of the bitmap, so the picture is incomplete and refused.
    write(h, QStringLiteral("cut.bmp"), bmpfixtures::bytes(bmpfixtures::Kind::Rle8).left(60));
    QDir(h.dir()).mkdir(QStringLiteral("sub"));
    write(h, QStringLiteral("sub/pic.bmp"), bmpfixtures::bytes(bmpfixtures::Kind::Rle8));
    ui.File5.refresh();
    paint(h, 0, 0, 119, 89, navy);
    // Cleared so that the import can be seen to set it back to 1.
    h.f.drawinit = 0;

    const QImage before = h.surface.persistentImage();
    for (const QString& name : {QStringLiteral("cut"), QStringLiteral("missing"), QStringLiteral("sub/pic")}) {
        SCOPED_TRACE(name.toStdString());
        h.platform.messages.clear();
        importBitmap(h, name);
        EXPECT_EQ(h.platform.messages, QStringList{noBitmap});
        EXPECT_TRUE(h.surface.persistentImage() == before);
        // A refused import leaves the imported flag empty and the create menus hidden.
        EXPECT_TRUE(h.f.imported.isEmpty());
        EXPECT_FALSE(ui.create3dpipe.visible());
    }

    h.f.clicklock = 0;
    ui.importdrawing.trigger();
    // Opening the prompt preselects the first listed bitmap; a list click then replaces the name.
    EXPECT_EQ(ui.Text8.text(), QStringLiteral("cut.bmp")) << "the first listed";
    ui.File5.userClick(1);
    EXPECT_EQ(ui.Text8.text(), QStringLiteral("pic.bmp"));
    h.platform.messages.clear();
    ui.Text8.keyDownEvent(13, 0);
    EXPECT_TRUE(h.platform.messages.isEmpty());
    const QImage expected = bmpfixtures::picture(bmpfixtures::Kind::Rle8);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool inside = x < expected.width() && y < expected.height();
            // The bitmap is drawn unscaled from the top-left corner; every other pixel is expected
            // as yellow, so the navy painted earlier is gone.
            ASSERT_EQ(h.surface.point(x, y), inside ? fromQRgb(expected.pixel(x, y)) : yellow) << x << "," << y;
        }
    EXPECT_EQ(int(h.f.imported), 1);
    EXPECT_EQ(h.f.drawinit, 1);
    EXPECT_EQ(int(h.f.mode), Mode::Drawing);
    for (MenuItem* item : {&ui.createreg, &ui.create3d, &ui.create3dpipe, &ui.changewallsize})
        EXPECT_TRUE(item->visible() && item->enabled()) << item->name;
    EXPECT_FALSE(ui.Text8.visible());
}

} // namespace
