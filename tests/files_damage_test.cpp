/*
 * Feeds the loaders thousands of randomly damaged copies of a saved drawing and of bitmaps of each
 * fixture kind, using seeded generators so every run sees the same cases. stateOf snapshots
 * everything a load or import may change. A refused input must give exactly one known error
 * message and leave that snapshot equal. An accepted one is checked against written, an
 * independent parse of the settings file, and against the decoded bitmap, which must appear at the
 * window's top-left.
 */
#include "files/record.h"
#include "support/bmpfixtures.h"
#include "support/harness.h"
#include "surface/bmpfile.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <random>

// Thousands of randomly damaged drawing files and bitmaps, fed to the loaders: each is either
// taken whole or refused with a message, and a refused one changes nothing.
namespace {

// Everything a load or an import may change.
struct State
{
    QImage picture;
    QByteArray settings; // the record and sections a save would write now
    QString caption;
    // ticks holds one entry per menu item in menu-tree order; shown holds four entries, each true
    // only when its item is both visible and enabled.
    std::vector<bool> ticks, shown;
    Var imported;
    short drawinit = 0;
    bool operator==(const State& o) const
    {
        // imported is compared by value and by emptiness, so an empty Var never matches a set one
        // that reads the same.
        return picture == o.picture && settings == o.settings && caption == o.caption && ticks == o.ticks &&
               shown == o.shown && imported.value() == o.imported.value() &&
               imported.isEmpty() == o.imported.isEmpty() && drawinit == o.drawinit;
    }
};

std::vector<MenuItem*> allMenuItems(Controls& ui)
{
// The macro turns each entry of the menu tree into the address of that member of ui.
#define ORVENDEL_MENU_ITEM(name, parent, caption, state) &ui.name,
    return {ORVENDEL_MENU_TREE(ORVENDEL_MENU_ITEM)};
#undef ORVENDEL_MENU_ITEM
}

// An import touches no settings, so a test of imports need not read them.
State stateOf(Harness& h, bool settings = true)
{
    State s;
    s.picture = h.surface.persistentImage();
    // With settings false no record is captured, so settings stays empty in both snapshots and
    // never decides the comparison.
    const std::optional<DrawingRecord> record = settings ? DrawingRecord::capture(h.f) : std::optional<DrawingRecord>();
    if (record)
        s.settings = record->bytes();
    s.caption = h.ui.caption();
    for (MenuItem* item : allMenuItems(h.ui))
        s.ticks.push_back(item->checked());
    for (MenuItem* item : {&h.ui.createreg, &h.ui.create3d, &h.ui.create3dpipe, &h.ui.changewallsize})
        s.shown.push_back(item->visible() && item->enabled());
    s.imported = h.f.imported;
    s.drawinit = h.f.drawinit;
    return s;
}

void write(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// The window shows the picture at its top-left on the window's colour.
bool shows(Harness& h, const QImage& picture)
{
    const QImage shown = h.surface.persistentImage();
    const QRgb back = toQRgb(h.surface.backColour());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const bool inside = x < picture.width() && y < picture.height();
            // Alpha is forced opaque on both sides so only colour counts; outside the picture,
            // e.g. x 30 of a 24-wide picture, the pixel must be the window's colour.
            if ((shown.pixel(x, y) | 0xFF000000u) != (inside ? picture.pixel(x, y) | 0xFF000000u : back))
                return false;
        }
    return true;
}

// A settings file the program took, read here on its own terms: items end at a comma, a line
// end or a lone CR, and lose their blanks; the first 88 are the record, the rest the sections:
// each its codes up to 9999,88 (a lone 9999 passed over), the last up to its 9999.
struct Written
{
    std::vector<std::optional<double>> record; // nothing: an empty item
    std::array<std::vector<int>, 12> sections;
};

Written written(const QByteArray& file)
{
    // Splits "1\r\n3,5\r" into "1", "3", "5" and a trailing empty item: a CR before a comma or LF
    // belongs to that end.
    static const QRegularExpression itemEnd(QStringLiteral("\\r?[,\\n]|\\r"));
    const QStringList items = QString::fromLatin1(file).split(itemEnd);
    Written w;
    for (int k = 0; k < 88 && k < items.size(); ++k) {
        const QString item = items[k].trimmed();
        w.record.push_back(item.isEmpty() ? std::nullopt : std::optional<double>(item.toDouble()));
    }
    size_t s = 0;
    bool ended = false;
    // Trace "1,3,5,9999,88,4": 1, 3 and 5 go to section 0; 9999 sets ended; 88 moves on to section
    // 1; 4 goes there. A 9999 followed by any other code is dropped, and in section 11 a 9999
    // alone ends the parse.
    for (qsizetype i = 88; i < items.size() && s < 12; ++i) {
        const int code = int(items[i].trimmed().toDouble());
        if ((code == 9999 && s == 11) || (code == 88 && ended)) {
            ++s;
            ended = false;
        } else if (!(ended = code == 9999)) {
            w.sections[s].push_back(code);
        }
    }
    return w;
}

class Damage
{
public:
    explicit Damage(unsigned seed) : random(seed) {}

    // std::max keeps the range valid when n is 0, so below(0) returns 0; otherwise the result lies
    // in 0 to n-1.
    int below(int n) { return std::uniform_int_distribution<int>(0, std::max(n, 1) - 1)(random); }

    // Items that pass for the program's own and items that do not.
    QByteArray number()
    {
        static const char* const numbers[] = {"0",  "1",   "2",      "3",          "5",   "7.5",      "10",  "20",
                                              "50", "51",  "-1",     "99",         "100", "16777215", "1e5", "",
                                              "x",  "inf", "-32769", "2147483648", "0.5", "9999",     "88",  "-0"};
        return numbers[below(int(std::size(numbers)))];
    }

    char anyChar()
    {
        static const char chars[] = ",,--..0123456789\r\n\r\nex +";
        // One time in eight any byte; otherwise a pick from chars, whose repeats make commas,
        // signs, dots and line ends likelier; the minus one leaves out the terminating NUL.
        return below(8) == 0 ? char(below(256)) : chars[below(int(sizeof chars) - 1)];
    }

    QByteArray settings(QByteArray file)
    {
        // Makes one to three edits, stopping early once the file is empty, since every position
        // would then be 0.
        for (int n = 1 + below(3); n > 0; --n) {
            const int at = below(int(file.size()));
            switch (below(6)) {
            case 0:
                file[at] = anyChar();
                break;
            case 1:
                file.remove(at, 1 + below(3));
                break;
            case 2:
                file.insert(at, anyChar());
                break;
            case 3:
                file.truncate(at);
                break;
            case 4:
                // Copies a slice of up to eleven bytes from elsewhere in the file, so damage can
                // look like real items.
                file.insert(at, file.mid(below(int(file.size())), below(12)));
                break;
            default: {
                // Swaps one comma-separated item of the first line, the record, for one of the
                // number() values.
                QList<QByteArray> record = file.left(file.indexOf('\r')).split(',');
                record[below(int(record.size()))] = number();
                file = record.join(',') + file.mid(file.indexOf('\r'));
            }
            }
            if (file.isEmpty())
                break;
        }
        return file;
    }

    QByteArray bitmap(QByteArray file)
    {
        static const long long fields[] = {0, 1, 2, 3, 4, 8, 24, 40, 124, 16384, 16385, -1, -3, 0x7FFFFFFF, 0xFFFF};
        for (int n = 1 + below(2); n > 0 && !file.isEmpty(); --n) {
            // Most damage lands in the headers, where the decoder decides what to trust.
            const int limit = below(3) == 0 ? int(file.size()) : std::min(int(file.size()), 70);
            const int at = below(limit);
            switch (below(5)) {
            case 0:
            case 1:
                file[at] = char(below(256));
                break;
            case 2:
                // A 32-bit value is written only where all four of its bytes fit inside the file.
                if (at + 4 <= file.size())
                    bmpfixtures::put32(file, at, fields[below(int(std::size(fields)))]);
                break;
            case 3:
                file.truncate(at);
                break;
            default:
                file.remove(at, 1 + below(4));
                break;
            }
        }
        return file;
    }

private:
    // Seeded in the constructor, so each test repeats the same sequence of damage.
    std::mt19937 random;
};

TEST(DrawingFileDamage, DamagedDrawingsLoadWholeOrChangeNothing)
{
    Harness h(48, 36);
    h.begin();
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    Form& f = h.f;
    // Paints two boxes and writes two pattern files, then saves through the "save drawing"
    // command, naming it "good" and pressing Enter, to get an undamaged settings file and bitmap
    // to damage.
    h.surface.setPersistent(true);
    h.surface.fillbox(5, 5, 30, 20, 0x800000);
    h.surface.fillbox(20, 10, 40, 30, 0x808080);
    write(h.path(QStringLiteral("Left.pt")), "1\r\n3\r\n5\r\n9999,88\r\n");
    write(h.path(QStringLiteral("3dup.pt")), "4\r\n2\r\n9999,88\r\n");
    f.clicklock = 0;
    h.ui.sdrawing.trigger();
    h.ui.text1.setText(QStringLiteral("good"));
    h.ui.text1.keyDownEvent(13, 0);
    const QByteArray good = h.contents(QStringLiteral("good.maze"));
    const QByteArray picture = h.contents(QStringLiteral("good.bmp"));
    ASSERT_FALSE(good.isEmpty());

    Damage damage(7);
    int loaded = 0, refused = 0;
    for (int n = 0; n < 2000; ++n) {
        const QByteArray settings = damage.settings(good);
        // One load in five also gets a damaged bitmap; the rest keep the saved picture.
        const QByteArray bitmap = damage.below(5) == 0 ? damage.bitmap(picture) : picture;
        write(h.path(QStringLiteral("m.maze")), settings);
        write(h.path(QStringLiteral("m.bmp")), bitmap);
        const State before = stateOf(h);
        h.platform.messages.clear();
        f.clicklock = 0;
        h.ui.ldrawing.trigger();
        h.ui.Text4.setText(QStringLiteral("m"));
        h.ui.Text4.keyDownEvent(13, 0);

        // Any message counts as a refusal, which must be a single one of the two known errors and
        // must leave the snapshot as it was.
        if (!h.platform.messages.isEmpty()) {
            ++refused;
            ASSERT_EQ(h.platform.messages.size(), 1);
            ASSERT_TRUE(h.platform.messages[0] == QStringLiteral("Error: bad drawing file.") ||
                        h.platform.messages[0] == QStringLiteral("Error: can't find bitmap."))
                << h.platform.messages[0].toStdString();
            ASSERT_TRUE(stateOf(h) == before) << "case " << n << ": " << settings.left(200).toStdString();
            continue;
        }
        ++loaded;
        // Taken whole: every setting and pattern of the file, and its picture.
        const Written expected = written(settings);
        // A taken file must have parsed to a full record of itemCount items.
        ASSERT_EQ(expected.record.size(), size_t(DrawingRecord::itemCount));
        const std::optional<DrawingRecord> now = DrawingRecord::capture(f);
        ASSERT_TRUE(now);
        for (int k = 1; k <= DrawingRecord::itemCount; ++k) {
            if (k >= 31 && k <= 37)
                continue; // the window's place is not kept
            // Only these items keep a blank as empty after loading; every other blank reads back
            // as 0.
            const bool asRead = k == 21 || (k >= 57 && k <= 72) || k == 86 || k == 87;
            const std::optional<double>& item = expected.record[size_t(k - 1)];
            double value = item.value_or(0);
            // A nonzero value here comes back as 1, as the note says.
            if (k == 88)
                value = value == 0 ? 0 : 1; // "Long" unless "Short" is ticked
            ASSERT_EQ(now->item(k).value, value) << "case " << n << " item " << k;
            ASSERT_EQ(now->item(k).empty, asRead && !item) << "case " << n << " item " << k;
        }
        // Every section must match the parse, so damage to the pattern codes is kept or refused,
        // never partly applied.
        ASSERT_EQ(now->sections, expected.sections) << "case " << n;
        ASSERT_TRUE(shows(h, Bmp::decode(bitmap))) << "case " << n;
    }
    // The thresholds make sure the damage mix reaches both outcomes, not only refusals.
    EXPECT_GT(loaded, 150);
    EXPECT_GT(refused, 1000);
}

TEST(DrawingFileDamage, DamagedBitmapsImportWholeOrChangeNothing)
{
    Harness h(24, 16);
    h.begin();
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    Form& f = h.f;
    const std::vector<bmpfixtures::Kind> kinds = bmpfixtures::allKinds();
    Damage damage(11);
    int imported = 0, refused = 0;
    for (int n = 0; n < 3000; ++n) {
        // Cycles through every fixture kind in turn, n modulo the number of kinds.
        const QByteArray bitmap = damage.bitmap(bmpfixtures::bytes(kinds[size_t(n) % kinds.size()]));
        write(h.path(QStringLiteral("m.bmp")), bitmap);
        // Before each try the import flag, drawinit, menus and picture are reset, so each case
        // starts from the same state.
        f.imported.clear();
        f.drawinit = 0;
        f.drawing.createmenus();
        h.surface.setPersistent(true);
        h.surface.fillbox(0, 0, 23, 15, 0x800000);
        // Imports touch no settings, so the snapshot skips the record.
        const State before = stateOf(h, false);
        h.platform.messages.clear();
        f.clicklock = 0;
        h.ui.importdrawing.trigger();
        h.ui.Text8.setText(QStringLiteral("m"));
        h.ui.Text8.keyDownEvent(13, 0);
        if (h.platform.messages.isEmpty()) {
            ++imported;
            // A taken import sets imported to 1 and shows the decoded bitmap.
            ASSERT_EQ(int(f.imported), 1);
            ASSERT_TRUE(shows(h, Bmp::decode(bitmap))) << "case " << n;
        } else {
            ++refused;
            ASSERT_EQ(h.platform.messages, QStringList{QStringLiteral("Error: can't find bitmap.")});
            ASSERT_TRUE(stateOf(h, false) == before) << "case " << n;
        }
    }
    EXPECT_GT(imported, 300);
    EXPECT_GT(refused, 1000);
}

} // namespace
