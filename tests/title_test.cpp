/*
 * Tests the title screen's slide show. Each test waits until the form reaches title mode, then
 * presses Command3, fires Timer1 or Timer2 by hand, or sends mouse presses to the canvas.
 * Afterwards it checks whether the three buttons are shown, which timers are enabled, the slide
 * counter and the drawn pixels. Slides are BMP files written into the working folder beforehand.
 */
#include "support/harness.h"

#include "surface/canvas.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

void click(Harness& h, Qt::MouseButton button)
{
    // The press lands at (400, 300) and uses the same button as both the trigger and the held
    // buttons.
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(400, 300), QPointF(400, 300), button, button, {});
    // sendEvent delivers the press synchronously, so its effects are in place before the script's
    // next step runs.
    QCoreApplication::sendEvent(h.program->window.canvas(), &e);
}

void writeSlide(const QString& name, QColor colour)
{
    // A single-colour 50x40 slide is enough, because the tests sample only one pixel of it.
    QImage slide(50, 40, QImage::Format_RGB32);
    slide.fill(colour);
    ASSERT_TRUE(slide.save(name, "BMP"));
}

bool buttonsShown(const Harness& h)
{
    // This is true only when all three buttons are visible at once.
    return h.ui.Command2.visible() && h.ui.Command3.visible() && h.ui.Command7.visible();
}

TEST(SlideShow, WithoutSlidesTheShowWaitsForAClick)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        Harness h;
        bool hidden = false, ticksByItself = true;
        h.when([&] { return h.f.mode == Mode::Title; }, [&] { h.ui.Command3.press(); }).then([&] {
            hidden = !h.ui.Command2.visible() && !h.ui.Command3.visible() && !h.ui.Command7.visible();
            // An interval of 0 is expected here: with no slides the show does not step by itself,
            // and only the fire and the click after it end it.
            ticksByItself = h.ui.Timer1.interval() != 0;
            h.ui.Timer1.fire();
            click(h, button);
        });
        ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
        EXPECT_TRUE(hidden);
        EXPECT_FALSE(ticksByItself);
        EXPECT_TRUE(buttonsShown(h));
        EXPECT_TRUE(h.ui.Timer2.enabled());
        EXPECT_FALSE(h.ui.Timer1.enabled());
        EXPECT_EQ(h.surface.point(600, 10), 0x00FFFF) << "the title picture is back";
    }
}

TEST(SlideShow, MissingSlidesAreSkippedWithinOneStep)
{
    Harness h;
    writeSlide(QStringLiteral("example1.bmp"), QColor(0, 0, 255));
    writeSlide(QStringLiteral("credit2.bmp"), QColor(0, 255, 0));
    Colour first = 0, second = 0;
    int slideAfterStep = 0;
    h.when([&] { return h.f.mode == Mode::Title; }, [&] { h.ui.Timer2.fire(); }).then([&] {
        first = h.surface.point(5, 5);
        h.ui.Timer1.fire();
        second = h.surface.point(5, 5);
        slideAfterStep = h.f.slide;
        h.ui.Timer1.fire();
    });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    // Colours compare with blue in the top byte, so QColor(0, 0, 255) reads back as 0xFF0000.
    EXPECT_EQ(first, 0xFF0000) << "example1.bmp, blue";
    EXPECT_EQ(second, 0x00FF00) << "credit2.bmp straight after it";
    // One Timer1 step moves the counter past the missing slides straight to 13.
    EXPECT_EQ(slideAfterStep, 13);
    EXPECT_TRUE(buttonsShown(h)) << "the next step ends the show";
    EXPECT_TRUE(h.ui.Timer2.enabled());
}

TEST(SlideShow, ClicksDoNothingWhileNoShowRuns)
{
    Harness h;
    h.when([&] { return h.f.mode == Mode::Title; },
           [&] {
               click(h, Qt::LeftButton);
               click(h, Qt::RightButton);
           });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_TRUE(buttonsShown(h));
    EXPECT_TRUE(h.ui.Timer2.enabled());
    EXPECT_FALSE(h.ui.Timer1.enabled());
    EXPECT_EQ(int(h.f.slide), 0);
}

TEST(SlideShow, ARightClickShowsTheNextSlideAtOnce)
{
    Harness h;
    writeSlide(QStringLiteral("example1.bmp"), QColor(0, 0, 255));
    writeSlide(QStringLiteral("example2.bmp"), QColor(255, 0, 0));
    h.when([&] { return h.f.mode == Mode::Title; }, [&] { h.ui.Command3.press(); }).then([&] {
        click(h, Qt::RightButton);
    });
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.surface.point(5, 5), 0x0000FF);
    EXPECT_TRUE(h.ui.Timer1.enabled());
    // After the right click the show steps by itself every 5000 ms.
    EXPECT_EQ(h.ui.Timer1.interval(), 5000);
}

} // namespace
