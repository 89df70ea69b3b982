/*
 * Tests the print count prompt and print batches. askForBatch triggers a print menu item and
 * answers the Text3 prompt; the tests then make mazes with the solve fixture's drawPicture and
 * makeFixtureMaze, or with the computer generating them. They inspect the harness platform's
 * printed pages, messages and notices, and the captions of the printing item. A batch with answers
 * prints each maze unsolved and then solved, and a batch without answers prints each maze once. A
 * failed page, Esc, and stop all printings each end a batch with its counters cleared. The
 * platform flags noPrinter and printFails choose PDF output and make printing fail.
 */
#include "support/solvefixture.h"

#include "form/form.h"

#include <gtest/gtest.h>

namespace {

// The count prompt, opened in the drawing stage and answered with Enter.
void askForBatch(Harness& h, MenuItem& item, const QString& count)
{
    // Opening the prompt and answering it are separate steps, so the prompt is already open when
    // the count is typed.
    h.then([&h, &item] { item.trigger(); });
    h.then([&h, count] {
        h.typeInto(h.ui.Text3, count);
        h.key(h.ui.Text3, Qt::Key_Return);
    });
}

TEST(PrintPrompt, OnlyAWholeNumberOfMazesStartsABatch)
{
    // Only whole numbers, with surrounding spaces trimmed, count. Empty, text, negative,
    // fractional, mixed and int-overflowing entries all give 0, and 0 starts no batch.
    const std::pair<const char*, int> cases[] = {{"2", 2},   {" 3 ", 3}, {"12", 12}, {"0", 0},  {"", 0},
                                                 {"abc", 0}, {"-1", 0},  {"1.5", 0}, {"2x", 0}, {"99999999999", 0}};
    for (const auto& [typed, total] : cases) {
        Harness h(200, 150);
        h.begin();
        askForBatch(h, h.ui.printnosolutions, QString::fromLatin1(typed));
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone) << typed;
        Form& f = h.f;
        EXPECT_EQ(int(f.printtotal), total) << typed;
        // A batch started from printnosolutions sets printkind to 2; no batch leaves it 0.
        EXPECT_EQ(int(f.printkind), total ? 2 : 0) << typed;
        EXPECT_EQ(f.printcount, 0);
        EXPECT_EQ(f.panelwait, 0);
        EXPECT_FALSE(h.ui.Text3.visible());
        // A started batch ticks and hides its item, and shows stop all printings and the printing
        // caption instead.
        EXPECT_EQ(h.ui.printnosolutions.checked(), total != 0) << typed;
        EXPECT_EQ(h.ui.printnosolutions.visible(), total == 0) << typed;
        EXPECT_EQ(h.ui.stopallprintings.visible(), total != 0) << typed;
        EXPECT_EQ(h.ui.printing.visible(), total != 0) << typed;
        if (total == 2) {
            EXPECT_EQ(h.ui.printing.caption(), QStringLiteral(" 2 mazes left to print out of  2"));
        }
        EXPECT_EQ(f.printrequest, 0) << "put back on Enter";
    }
}

// Esc closes the prompt with no batch started, leaves printrequest at 1, and shows the print items
// and quit2 again.
TEST(PrintPrompt, EscLeavesTheBatchAsItWas)
{
    Harness h(200, 150);
    h.begin();
    h.then([&h] { h.ui.printwithsolutions.trigger(); });
    h.then([&h] {
        h.typeInto(h.ui.Text3, QStringLiteral("4"));
        h.key(h.ui.Text3, Qt::Key_Escape);
    });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.f.printkind, 0);
    EXPECT_EQ(h.f.printtotal, 0);
    EXPECT_EQ(h.f.printrequest, 1) << "Esc does not put the request back";
    EXPECT_EQ(h.f.panelwait, 0);
    EXPECT_FALSE(h.ui.Text3.visible());
    EXPECT_TRUE(h.ui.printwithsolutions.visible());
    EXPECT_TRUE(h.ui.quit2.visible());
}

// A batch with answers of 2 prints 4 pages, each maze unsolved and then solved, with the
// progress counting mazes; afterwards the print items come back unticked.
TEST(PrintBatch, WithAnswersPrintsEachMazeTwice)
{
    Harness h(200, 150);
    QStringList captions;
    // Wraps a wait condition so that every poll also records the printing caption, only while it
    // is visible and only when it differs from the last one kept. This gives the sequence of
    // distinct captions seen.
    const auto recording = [&h, &captions](std::function<bool()> condition) {
        return [&h, &captions, condition] {
            if (h.ui.printing.visible() && (captions.isEmpty() || captions.back() != h.ui.printing.caption()))
                captions << h.ui.printing.caption();
            return condition();
        };
    };
    h.begin();
    drawPicture(h);
    askForBatch(h, h.ui.printwithsolutions, QStringLiteral("2"));
    h.then([&h] { h.f.mode = Mode::Making; });
    // Three maze steps are queued for a batch of two. The wait after them holds until the batch is
    // over (printkind 0) and the form is in EndPoints.
    for (unsigned seed : {1u, 2u, 3u}) {
        makeFixtureMaze(h, 10, seed);
        // Replaces the wait just queued by makeFixtureMaze with a recording version of it.
        h.platform.script.back().condition = recording(h.platform.script.back().condition);
    }
    h.when(recording([&h] { return h.f.mode == Mode::EndPoints && h.f.printkind == 0; }));
    // An empty step gives one more pass after the batch has ended.
    h.then({}); // one placing pass with the batch over
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);

    ASSERT_EQ(h.platform.printed.size(), 4u);
    const Colour start = h.f.startcolor;
    // Pages come in pairs. The first of each pair is unsolved and shows exactly the 8 x 8 start
    // square in the start colour; the next must hold a trail that solves it.
    for (size_t page = 0; page < 4; page += 2) {
        EXPECT_EQ(pixelsOf(h.platform.printed[page], start), 8 * 8) << "page " << page + 1 << " is unsolved";
        SolvedPicture solved = solvedPicture(h.f, h.platform.printed[page], h.platform.printed[page + 1]);
        // The trail check starts from the form's start corner.
        solved.startCorner = QPoint(h.f.startx1, h.f.starty1);
        EXPECT_TRUE(trailSolvesMaze(solved)) << "page " << page + 2 << " is solved";
    }
    // The captions count mazes, not pages: 2 and then 1 across four pages.
    EXPECT_EQ(captions, (QStringList{QStringLiteral(" 2 mazes left to print out of  2"),
                                     QStringLiteral(" 1 mazes left to print out of  2")}));
    EXPECT_EQ(h.f.printcount, 2);
    EXPECT_FALSE(h.ui.printwithsolutions.checked());
    EXPECT_TRUE(h.ui.printwithsolutions.visible());
    EXPECT_FALSE(h.ui.printing.visible());
    EXPECT_FALSE(h.ui.stopallprintings.visible());
    EXPECT_TRUE(h.platform.messages.isEmpty());
}

TEST(PrintBatch, WithoutAnswersPrintsEachMazeOnce)
{
    Harness h(200, 150);
    // Without a printer, pages go to PDF files.
    h.platform.noPrinter = true;
    h.begin();
    drawPicture(h);
    askForBatch(h, h.ui.printnosolutions, QStringLiteral("3"));
    h.then([&h] { h.f.mode = Mode::Making; });
    // Four maze steps for three pages. Each page gets a new maze, so the first two pages differ.
    for (unsigned seed : {1u, 2u, 3u, 4u})
        makeFixtureMaze(h, 10, seed);
    h.when([&h] { return h.f.mode == Mode::EndPoints && h.f.printkind == 0; });
    h.then({});
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    ASSERT_EQ(h.platform.printed.size(), 3u);
    for (const QImage& page : h.platform.printed)
        EXPECT_EQ(pixelsOf(page, h.f.startcolor), 8 * 8);
    EXPECT_NE(h.platform.printed[0], h.platform.printed[1]) << "a new maze for every page";
    // Without a printer the user is told once where the pages go, without a box to answer.
    EXPECT_TRUE(h.platform.messages.isEmpty());
    ASSERT_EQ(h.platform.notices.size(), 1);
    EXPECT_TRUE(h.platform.notices[0].contains(QStringLiteral("print1.pdf")));
    EXPECT_FALSE(h.ui.printnosolutions.checked());
}

// Once confirmed, a batch runs to its end without a printer and without any input: the computer
// makes every maze, and the pages land as PDF files in order.
TEST(PrintBatch, RunsUnattendedWithoutAPrinter)
{
    // A pointer to the menu item to trigger, the count typed, and the number of pages expected.
    struct Case
    {
        MenuItem Controls::*item;
        int count, pages;
    };
    // Three unanswered mazes give 3 pages, and two mazes with answers give 4.
    for (const Case& c : {Case{&Controls::printnosolutions, 3, 3}, Case{&Controls::printwithsolutions, 2, 4}}) {
        Harness h(200, 150);
        h.platform.noPrinter = true;
        QStringList captions;
        h.begin();
        drawPicture(h);
        // With cgenerate on, the computer makes every maze, so after newmaze no step is needed
        // until the batch ends.
        h.then([&h] { h.ui.cgenerate.trigger(); });
        askForBatch(h, h.ui.*c.item, QString::number(c.count));
        h.then([&h] { h.ui.newmaze.trigger(); });
        h.when([&h, &captions] {
            const QString caption = h.ui.printing.caption();
            if (h.ui.printing.visible() && (captions.isEmpty() || captions.back() != caption))
                captions << caption;
            return h.f.printkind == 0 && h.f.mode == Mode::EndPoints;
        });
        h.then({}); // one placing turn with the batch over
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone) << c.count;

        ASSERT_EQ(h.platform.printed.size(), size_t(c.pages));
        // Pages are print1.pdf up to printN.pdf, each starting with the PDF header; the file after
        // the last reads empty.
        for (int page = 1; page <= c.pages; ++page) {
            const QString name = QStringLiteral("print%1.pdf").arg(page);
            EXPECT_TRUE(h.contents(name).startsWith("%PDF")) << name.toStdString();
        }
        EXPECT_TRUE(h.contents(QStringLiteral("print%1.pdf").arg(c.pages + 1)).isEmpty());
        QStringList expected;
        // The expected captions count down from the total to 1.
        for (int left = c.count; left >= 1; --left)
            expected << QStringLiteral(" %1 mazes left to print out of  %2").arg(left).arg(c.count);
        EXPECT_EQ(captions, expected);
        EXPECT_TRUE(h.platform.messages.isEmpty()) << "no box waits for the user";
        EXPECT_EQ(h.platform.notices.size(), 1);
        EXPECT_TRUE(h.ui.printnosolutions.visible());
        EXPECT_TRUE(h.ui.printwithsolutions.visible());
        EXPECT_FALSE(h.ui.printing.visible());
        EXPECT_FALSE(h.ui.stopallprintings.visible());
    }
}

// A page that fails is not counted: the batch stops, the user is told, and placing goes on.
TEST(PrintBatch, AFailedPageStopsTheBatch)
{
    // printFails makes the first page fail. The counters are cleared, one error message is shown,
    // and the form stays in EndPoints with the print items shown again.
    Harness h(200, 150);
    h.platform.printFails = true;
    h.begin();
    drawPicture(h);
    askForBatch(h, h.ui.printnosolutions, QStringLiteral("3"));
    h.then([&h] { h.f.mode = Mode::Making; });
    makeFixtureMaze(h, 10, 1);
    h.when([&h] { return h.f.mode == Mode::EndPoints && !h.platform.messages.isEmpty(); });
    h.then({});
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.f.printcount, 0);
    EXPECT_EQ(h.f.printkind, 0);
    EXPECT_EQ(h.f.printtotal, 0);
    EXPECT_EQ(h.f.mazeprinted, 0);
    EXPECT_EQ(h.f.mode, Mode::EndPoints);
    EXPECT_EQ(h.platform.messages.size(), 1);
    EXPECT_TRUE(h.platform.messages[0].startsWith(QStringLiteral("Error: ")));
    EXPECT_FALSE(h.ui.stopallprintings.visible());
    EXPECT_TRUE(h.ui.printnosolutions.visible());
}

// The answer page fails: the maze stays solved on the screen, waiting, and nothing is counted.
TEST(PrintBatch, AFailedAnswerPageStopsTheBatch)
{
    Harness h(200, 150);
    h.begin();
    drawPicture(h);
    askForBatch(h, h.ui.printwithsolutions, QStringLiteral("2"));
    h.then([&h] { h.f.mode = Mode::Making; });
    makeFixtureMaze(h, 10, 1);
    // Once solving starts, printing is made to fail, so the answer page fails after the unsolved
    // page has printed.
    h.when([&h] { return h.f.mode == Mode::Solving; }, [&h] { h.platform.printFails = true; });
    h.when([&h] { return h.f.mode == Mode::Solved; });
    h.then({}); // the solved wait goes on
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.platform.printed.size(), 1u);
    EXPECT_EQ(h.f.printcount, 0);
    EXPECT_EQ(h.f.printkind, 0);
    EXPECT_EQ(h.f.mode, Mode::Solved);
    ASSERT_EQ(h.platform.messages.size(), 1);
    EXPECT_TRUE(h.platform.messages[0].startsWith(QStringLiteral("Error: ")));
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(computer has solved maze)"));
    EXPECT_TRUE(h.ui.printwithsolutions.visible());
    EXPECT_FALSE(h.ui.printwithsolutions.checked());
}

// "stop all printings" during the solve of a batch with answers: no answer page is printed.
TEST(PrintBatch, StopAllPrintingsEndsTheBatchWhereItStands)
{
    Harness h(200, 150);
    h.begin();
    drawPicture(h);
    askForBatch(h, h.ui.printwithsolutions, QStringLiteral("2"));
    h.then([&h] { h.f.mode = Mode::Making; });
    makeFixtureMaze(h, 10, 1);
    // stop all printings is triggered as soon as solving starts, so only the unsolved page has
    // printed.
    h.when([&h] { return h.f.mode == Mode::Solving; }, [&h] { h.ui.stopallprintings.trigger(); });
    h.when([&h] { return h.f.mode == Mode::Solved; });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.platform.printed.size(), 1u);
    EXPECT_EQ(h.f.printkind, 0);
    EXPECT_EQ(h.f.printtotal, 0);
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(computer has solved maze)"));
}

TEST(PrintWindow, PrintsTheWindowImage)
{
    Harness h(200, 150);
    h.platform.noPrinter = true;
    // toPlacing brings the harness to the placing stage first.
    toPlacing(h);
    h.then([&h] { h.ui.printfff.trigger(); });
    // Two single prints without a printer give two pages and two messages, the second naming
    // print2.pdf.
    h.then([&h] { h.ui.printfff.trigger(); });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    ASSERT_EQ(h.platform.printed.size(), 2u);
    // The first page must equal the window image as the surface holds it.
    EXPECT_EQ(h.platform.printed[0], h.surface.windowImage());
    // Each single print says where its PDF went.
    ASSERT_EQ(h.platform.messages.size(), 2);
    EXPECT_TRUE(h.platform.messages[1].contains(QStringLiteral("print2.pdf")));
}

} // namespace
