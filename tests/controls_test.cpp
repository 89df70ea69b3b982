/*
 * Tests the program's wrappers around Qt controls: object names, menu ticks, hidden submenus and
 * disabled items, check box events, keyboard focus, timers, the order of text box key events, the
 * file list, and the mapping from Qt keys to the program's key codes. Most tests build a Harness
 * and use its ui controls directly. Some send real Qt events to the underlying widgets to check
 * that they reach the same handlers.
 */
#include "support/harness.h"

#include "surface/keys.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

TEST(Controls, EveryControlCarriesItsProgramName)
{
    Harness h;
    QWidget& window = h.program->window;
    // findChild searches by objectName, so each widget and action must carry its program name as
    // the object name.
    for (const char* name : {"Check17", "Command2", "Text3", "text1", "Label4", "File5"})
        EXPECT_NE(window.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    for (const char* name : {"createreg", "solvemaze", "printing", "mode4"})
        EXPECT_NE(window.findChild<QAction*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_NE(window.findChild<QMenu*>(QStringLiteral("multdrawing")), nullptr);
    EXPECT_STREQ(h.ui.Timer1.name, "Timer1");
}

TEST(Controls, MenuTickChangesOnlyFromCode)
{
    Harness h;
    int clicks = 0;
    h.ui.horizontal.onClick([&] { ++clicks; });
    h.ui.turnsoff.onClick([&] { ++clicks; });
    // Triggering the QAction this way goes through the same path as a user's choice, and it
    // reaches both click handlers.
    h.ui.horizontal.action()->trigger(); // as Qt delivers a user's choice
    h.ui.turnsoff.action()->trigger();
    EXPECT_EQ(clicks, 2);
    // horizontal's tick, on the wrapper and on the QAction alike, changes only through setChecked.
    EXPECT_FALSE(h.ui.horizontal.checked());
    EXPECT_FALSE(h.ui.horizontal.action()->isChecked());
    EXPECT_TRUE(h.ui.turnsoff.checked());
    EXPECT_TRUE(h.ui.turnsoff.action()->isChecked());
    h.ui.horizontal.setChecked(true);
    EXPECT_TRUE(h.ui.horizontal.action()->isChecked());
}

TEST(Controls, SubmenusHideAndDisabledItemsShowText)
{
    Harness h;
    h.ui.multdrawing.setVisible(false);
    EXPECT_FALSE(h.ui.multdrawing.submenu()->menuAction()->isVisible());
    EXPECT_FALSE(h.ui.printing.action()->isEnabled());
    h.ui.printing.setCaption(QStringLiteral("Printed: 1 of 3"));
    EXPECT_EQ(h.ui.printing.action()->text(), QStringLiteral("Printed: 1 of 3"));
    int chosen = 0;
    h.ui.printing.onClick([&] { ++chosen; });
    // A disabled item takes no trigger, so the handler never runs even though its caption is
    // shown.
    h.ui.printing.trigger();
    EXPECT_EQ(chosen, 0) << "a disabled item is a line of text";
}

TEST(Controls, CheckBoxClickRunsOnEveryChangeOfValue)
{
    Harness h;
    CheckBox& box = h.ui.Check(20);
    box.setVisible(true);
    box.setEnabled(true);
    std::vector<int> seen;
    box.onClick([&] { seen.push_back(box.value()); });
    // The first setValue changes 0 to 1 and runs the handler once. The repeat changes nothing, and
    // userPress(1) toggles to 0, which gives {1, 0}.
    box.setValue(1);
    box.setValue(1); // no change, no click
    box.userPress(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));

    int rightDowns = 0;
    // Button 2 is the right button. It reaches onMouseDown but does not change the value.
    box.onMouseDown([&](int button, int, int, int) { rightDowns += button == 2; });
    box.userPress(2);
    EXPECT_EQ(rightDowns, 1);
    EXPECT_EQ(box.value(), 0) << "the right button does not toggle";

    // Once disabled, the box takes neither button: the values seen and the count of right presses
    // stay as they were.
    box.setEnabled(false);
    box.userPress(1);
    box.userPress(2);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(rightDowns, 1) << "a disabled box gets no events";
}

TEST(Controls, CheckBoxesNeverTakeTheFocusAndTheirMouseGoesThroughTheHandlers)
{
    Harness h;
    auto* widget = h.program->window.findChild<QCheckBox*>(QStringLiteral("Check3"));
    EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
    CheckBox& box = h.ui.Check(3);
    box.setVisible(true);
    box.setEnabled(true);
    int downs = 0;
    box.onMouseDown([&](int, int, int, int) { ++downs; });
    const int before = box.value();
    // The right press is sent as a real Qt event and reaches onMouseDown without toggling. The
    // left press toggles, and the QCheckBox's check state then matches the wrapper's value.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::RightButton, Qt::RightButton, {});
    QCoreApplication::sendEvent(widget, &right);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(box.value(), before);
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(widget, &left);
    EXPECT_EQ(box.value(), 1 - before);
    EXPECT_EQ(widget->isChecked(), box.value() == 1);
}

// However a prompt's box is put away, the keys go to the drawing surface again.
TEST(Controls, AClosingTextBoxHandsTheKeyboardBack)
{
    Harness h;
    QWidget& window = h.program->window;
    window.activateWindow();
    QCoreApplication::processEvents();
    auto* canvas = window.findChild<QWidget*>(QStringLiteral("canvas"));
    // Both orders are covered, disabling before hiding and hiding while still enabled. In each
    // case the canvas must hold the focus afterwards.
    for (bool disableFirst : {false, true}) {
        SCOPED_TRACE(disableFirst);
        TextBox& box = h.ui.Text5;
        box.setVisible(true);
        box.setEnabled(true);
        box.setFocus();
        ASSERT_TRUE(window.findChild<QLineEdit*>(QStringLiteral("Text5"))->hasFocus());
        if (disableFirst)
            box.setEnabled(false);
        box.setVisible(false);
        box.setEnabled(false);
        EXPECT_TRUE(canvas->hasFocus());
    }
}

TEST(Controls, TimerWithIntervalZeroNeverTicks)
{
    Harness h;
    int ticks = 0;
    Timer& t = h.ui.Timer1;
    t.onTimer([&] { ++ticks; });
    // With an interval of 0 an enabled timer does not tick even when fired. A positive interval
    // lets fire tick once, and disabling stops it again.
    t.setInterval(0);
    t.setEnabled(true);
    t.fire();
    EXPECT_EQ(ticks, 0);
    t.setInterval(5000);
    t.fire();
    EXPECT_EQ(ticks, 1);
    t.setEnabled(false);
    t.fire();
    EXPECT_EQ(ticks, 1);
}

TEST(Controls, TextBoxKeyDownSeesTheKeyBeforeItsCharacter)
{
    Harness h;
    TextBox& box = h.ui.Text2;
    box.setVisible(true);
    box.setEnabled(true);
    QString textAtKey;
    int code = 0;
    box.onKeyDown([&](int keycode, int) {
        code = keycode;
        textAtKey = box.text();
    });
    // When the key for '2' goes down, the handler sees code 50 while the text is still "1"; the
    // character is added only after the handler returns.
    h.typeInto(box, QStringLiteral("12"));
    EXPECT_EQ(code, 50);
    EXPECT_EQ(textAtKey, QStringLiteral("1"));
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    h.key(box, Qt::Key_Return);
    EXPECT_EQ(code, 13);
}

TEST(Controls, FileListFiltersTheWorkingDirectoryAndRefreshes)
{
    Harness h;
    FileList& list = h.ui.File1;
    // Empty files are created in the working directory, the one the file list reads.
    for (const char* name : {"b.maze", "a.maze", "c.bmp"}) {
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    list.setPattern(QStringLiteral("*.maze"));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0), QStringLiteral("a.maze"));
    // The sorted list starts with a.maze, and no entry is selected, which is shown by index -1.
    EXPECT_EQ(list.listIndex(), -1);
    QFile more(QStringLiteral("d.maze"));
    ASSERT_TRUE(more.open(QIODevice::WriteOnly));
    EXPECT_EQ(list.count(), 2) << "the list reads the directory only when told";
    list.refresh();
    EXPECT_EQ(list.count(), 3);
}

TEST(Controls, QtKeysMapToTheProgramsKeyCodes)
{
    // Letters give their uppercase ASCII code whatever the modifiers (Shift+Z gives 90). Keypad
    // digits give 96 plus the digit (keypad 4 gives 100). Keypad Enter and keypad arrows give the
    // same codes as the main keys.
    const struct
    {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Up, {}, 38},
        {Qt::Key_Right, {}, 39},
        {Qt::Key_Down, {}, 40},
        {Qt::Key_A, {}, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_J, Qt::ControlModifier, 74},
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_Comma, {}, 188},
        {Qt::Key_Period, {}, 190},
        {Qt::Key_Slash, {}, 191},
        {Qt::Key_Apostrophe, {}, 222},
        {Qt::Key_4, Qt::KeypadModifier, 100},
        {Qt::Key_0, Qt::KeypadModifier, 96},
        {Qt::Key_Left, Qt::KeypadModifier, 37},
        {Qt::Key_7, {}, 55},
        {Qt::Key_Slash, Qt::KeypadModifier, 111},
        {Qt::Key_Period, Qt::KeypadModifier, 110},
    };
    for (const auto& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.qtKey, c.modifiers);
        EXPECT_EQ(keyCode(e), c.code) << "Qt key " << std::hex << c.qtKey;
    }
}

} // namespace
