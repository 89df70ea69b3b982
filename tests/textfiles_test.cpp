#include "support/harness.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace {

void writeBytes(const char* name, const QByteArray& bytes)
{
    QFile file(QString::fromLatin1(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every file of the working folder with its bytes.
std::map<QString, QByteArray> folder()
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Hidden)) {
        QFile file(name);
        file.open(QIODevice::ReadOnly);
        files[name] = file.readAll();
    }
    return files;
}

TEST(TextFiles, RecordsAreCommaSeparatedLinesEndedByCrLf)
{
    Harness h(40, 30);
    TextFiles& io = h.f.io;
    Var never, half;
    half = 7.5;
    ASSERT_TRUE(io.openOutput(1, QStringLiteral("r.txt")));
    EXPECT_TRUE(io.writeRecord(1, {1, -60, 16777215}));
    EXPECT_TRUE(io.writeRecord(1, {never, half, 0}));
    io.close(1);
    QFile file(QStringLiteral("r.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("1,-60,16777215\r\n,7.5,0\r\n"));
}

// The numbers a drawing file carries, written as the format wants them (no exponent, no "+", no
// trailing zeros, "." before a fraction) and read back as the very same values.
TEST(TextFiles, NumbersTheProgramWritesKeepTheRecordsFormAndReadBackExactly)
{
    Harness h(40, 30);
    TextFiles& io = h.f.io;
    const struct
    {
        const char* what;
        double value;
        const char* written;
    } numbers[] = {
        {"a coordinate or an option", 0, "0"},
        {"the window's left edge in twips", -60, "-60"},
        {"white", 16777215, "16777215"},
        {"grey", 8421504, "8421504"},
        {"the surface width, kept as a float", 1016, "1016"},
        {"a wall size typed with a fraction", 7.5, "7.5"},
        {"a random size typed with a fraction", 12.3, "12.3"},
        {"a start square off the window", -1, "-1"},
    };
    ASSERT_TRUE(io.openOutput(1, QStringLiteral("n.txt")));
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.what);
        EXPECT_EQ(TextFiles::formatNumber(n.value), QByteArray(n.written));
        io.writeRecord(1, {n.value});
    }
    io.close(1);
    ASSERT_TRUE(io.openInput(1, QStringLiteral("n.txt")));
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.what);
        const TextFiles::Read r = io.readItem(1);
        EXPECT_EQ(r.kind, TextFiles::Read::Number);
        EXPECT_EQ(r.value, n.value);
    }
    io.close(1);
}

TEST(TextFiles, ReadersTakeOneItemAtATimeAndStopCleanlyAtTheEnd)
{
    Harness h(40, 30);
    TextFiles& io = h.f.io;
    writeBytes("p.txt", "3\n1,9999,88\r\n,x2,5a");
    using R = TextFiles::Read;
    const struct
    {
        R::Kind kind;
        double value;
        bool endsLine;
    } expected[] = {{R::Number, 3, true},  {R::Number, 1, false}, {R::Number, 9999, false},
                    {R::Number, 88, true}, {R::Empty, 0, false},  {R::Other, 0, false},
                    {R::Other, 5, true},   {R::End, 0, true},     {R::End, 0, true}};
    // Read as text, and from the items of a file kept in memory, first read and then kept.
    for (const int way : {0, 1, 2}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(way == 0 ? io.openInput(2, QStringLiteral("p.txt"))
                             : io.openInputCached(2, QStringLiteral("p.txt")));
        for (const auto& e : expected) {
            const R r = io.readItem(2);
            EXPECT_EQ(r.kind, e.kind);
            EXPECT_EQ(r.value, e.value);
            EXPECT_EQ(r.endsLine, e.endsLine);
        }
    }
    EXPECT_FALSE(io.openInput(3, QStringLiteral("missing.txt")));
    EXPECT_EQ(io.readItem(3).kind, R::End) << "a number that is not open reads as the end";
    io.close(3); // closing what is not open does nothing
}

// A file opened from memory reads on from what it was opened with, whatever happens to the kept
// copy meanwhile; the next opening sees the file as it now is.
TEST(TextFiles, AnOpenKeptFileReadsOnWhenItIsRewritten)
{
    Harness h(40, 30);
    TextFiles& io = h.f.io;
    writeBytes("k.txt", "1,2,3\r\n");
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared);
        ASSERT_TRUE(io.openInputCached(3, QStringLiteral("k.txt")));
        ASSERT_TRUE(io.openInputCached(4, QStringLiteral("k.txt")));
        EXPECT_EQ(io.readItem(3).value, 1);
        if (cleared) {
            io.clearCache();
            writeBytes("k.txt", "4,5,6\r\n");
        } else {
            io.openOutput(2, QStringLiteral("k.txt"));
            io.writeRecord(2, {4, 5, 6});
            io.close(2);
        }
        EXPECT_EQ(io.readItem(3).value, 2);
        EXPECT_EQ(io.readItem(4).value, 1);
        EXPECT_EQ(io.readItem(3).value, 3);
        EXPECT_EQ(io.readItem(3).kind, TextFiles::Read::End);
        ASSERT_TRUE(io.openInputCached(3, QStringLiteral("k.txt")));
        EXPECT_EQ(io.readItem(3).value, 4);
        io.close(3);
        io.close(4);
        writeBytes("k.txt", "1,2,3\r\n");
        io.clearCache();
    }
}

// Files replaced together: a write or a rename that fails at any step leaves every file as it
// was and nothing beside them; without a failure all are new.
TEST(TextFiles, FilesReplacedTogetherAreAllNewOrAllAsTheyWere)
{
    Harness h(40, 30);
    TextFiles& io = h.f.io;
    writeBytes("a.txt", "old a");
    writeBytes("b.txt", "old b");
    const std::vector<TextFiles::FileBytes> files = {
        {QStringLiteral("a.txt"), "new a"}, {QStringLiteral("b.txt"), "new b"}, {QStringLiteral("c.txt"), "new c"}};
    const std::map<QString, QByteArray> before = folder();
    int step = 1;
    for (; step <= 20; ++step) {
        SCOPED_TRACE(step);
        io.failReplaceStep(step);
        const TextFiles::Replaced replaced = io.replaceFiles(files);
        if (replaced == TextFiles::Replaced::Done)
            break;
        EXPECT_EQ(replaced, TextFiles::Replaced::Failed);
        EXPECT_EQ(folder(), before);
    }
    io.failReplaceStep(0);
    EXPECT_EQ(step, 3 + 2 + 2 + 1 + 1) << "three writes; two old files moved aside, three new ones put in place";
    std::map<QString, QByteArray> after = before;
    for (const auto& file : files)
        after[file.name] = file.bytes;
    EXPECT_EQ(folder(), after);

    // A name that a folder holds cannot be given a file, and the other files stay as they are.
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("d.txt")));
    EXPECT_EQ(io.replaceFiles({{QStringLiteral("a.txt"), "newer a"}, {QStringLiteral("d.txt"), "d"}}),
              TextFiles::Replaced::CannotCreate);
    EXPECT_EQ(folder(), after);
}

} // namespace
