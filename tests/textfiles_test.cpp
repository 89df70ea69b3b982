#include "support/harness.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

void writeBytes(const char* name, const QByteArray& bytes)
{
    QFile file(QString::fromLatin1(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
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

TEST(TextFiles, NumbersKeepTheRecordsFormWhateverTheirSize)
{
    const struct
    {
        double value;
        const char* written;
    } numbers[] = {
        {0, "0"},
        {-0.0, "0"},
        {-60, "-60"},
        {16777215, "16777215"},
        {7.5, "7.5"},
        {-0.25, "-0.25"},
        {0.0001, "0.0001"},
        {1e20, "100000000000000000000"},
        {2147483647, "2147483647"},
        {1e-7, "0.0000001"},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(TextFiles::formatNumber(n.value), QByteArray(n.written)) << n.value;
    const QByteArray largest = TextFiles::formatNumber(1.7976931348623157e308);
    EXPECT_EQ(largest.size(), 309);
    EXPECT_FALSE(largest.contains('e') || largest.contains('+'));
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
    } expected[] = {{R::Number, 3, true}, {R::Number, 1, false}, {R::Number, 9999, false}, {R::Number, 88, true},
                    {R::Empty, 0, false}, {R::Other, 0, false},  {R::Other, 5, true},      {R::End, 0, true},
                    {R::End, 0, true}};
    // Read as text, and from the items of a file kept in memory, first read and then kept.
    for (const int way : {0, 1, 2}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(way == 0 ? io.openInput(2, QStringLiteral("p.txt")) : io.openInputCached(2, QStringLiteral("p.txt")));
        for (const auto& e : expected) {
            EXPECT_EQ(io.atEnd(2), e.kind == R::End);
            const R r = io.readItem(2);
            EXPECT_EQ(r.kind, e.kind);
            EXPECT_EQ(r.value, e.value);
            EXPECT_EQ(r.endsLine, e.endsLine);
        }
    }
    EXPECT_FALSE(io.openInput(3, QStringLiteral("missing.txt")));
    EXPECT_EQ(io.readItem(3).kind, R::End) << "a number that is not open reads as the end";
    io.close(3);  // closing what is not open does nothing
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
        EXPECT_TRUE(io.atEnd(3));
        ASSERT_TRUE(io.openInputCached(3, QStringLiteral("k.txt")));
        EXPECT_EQ(io.readItem(3).value, 4);
        io.closeAll();
        writeBytes("k.txt", "1,2,3\r\n");
        io.clearCache();
    }
}

TEST(TextFiles, AppendAddsAtTheEnd)
{
    Harness h(40, 30);
    TextFiles& io = h.f.io;
    ASSERT_TRUE(io.openOutput(1, QStringLiteral("a.txt")));
    io.writeRecord(1, {1});
    ASSERT_TRUE(io.openAppend(1, QStringLiteral("a.txt")));
    io.writeRecord(1, {2});
    io.closeAll();
    QFile file(QStringLiteral("a.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("1\r\n2\r\n"));
}

}  // namespace
