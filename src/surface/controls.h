#pragma once

#include "colour.h"

#include <QString>
#include <array>
#include <functional>
#include <initializer_list>

class QAction;
class QMenu;
class QCheckBox;
class QPushButton;
class QLineEdit;
class QLabel;
class QListWidget;
class QTimer;
class QWidget;

// Small wrappers over the window's Qt controls with the properties the program sets. Every
// property is kept here and reaches Qt only when its value changes: the working loops write
// menu states on every turn. Each control's Qt objectName is its name in the program.

// Counts the property changes of every control.
class ControlChanges
{
public:
    static unsigned long long count() { return changes; }
    static void note() { ++changes; }

private:
    static inline unsigned long long changes = 0;
};

// A menu update that runs only when it could change something: the first time, when one of its
// inputs differs from its last run, or when some control has changed since that run. It sets each
// property it owns to a value its inputs decide, so running it again with nothing changed would
// only write what is already there; a loop turn that changes nothing then costs the menus nothing.
template <size_t N> class MenuUpdate
{
public:
    template <class Update> void run(const std::array<int, N>& now, Update update)
    {
        if (ran && now == inputs && ControlChanges::count() == changesAfter)
            return;
        update();
        inputs = now;
        changesAfter = ControlChanges::count();
        ran = true;
    }

private:
    std::array<int, N> inputs{};
    unsigned long long changesAfter = 0;
    bool ran = false;
};

class Control
{
public:
    explicit Control(const char* controlName) : name(controlName) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const char* const name;

    bool visible() const { return shownState; }
    bool enabled() const { return enabledState; }
    void setVisible(bool on);
    void setEnabled(bool on);
    Colour backColour() const { return back; }
    void setBackColour(Colour c);
    void setForeColour(Colour c);

protected:
    void bindWidget(QWidget* w);
    void withdraw(bool on, void (QWidget::*set)(bool));
    QWidget* widget = nullptr;
    bool shownState = true;
    bool enabledState = true;
    Colour back = -1, fore = -1; // -1: the style's own
};

// A menu item or, when it has items of its own, a submenu. Its tick changes only from code.
class MenuItem
{
public:
    explicit MenuItem(const char* itemName) : name(itemName) {}
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const char* const name;

    void attach(QAction* action, QMenu* submenu = nullptr);
    QAction* action() const { return act; }
    QMenu* submenu() const { return menu; }

    QString caption() const { return text; }
    bool visible() const { return shownState; }
    bool enabled() const { return enabledState; }
    bool checked() const { return tick; }
    void setCaption(const QString& caption);
    void setVisible(bool on);
    void setEnabled(bool on);
    void setChecked(bool on);

    void onClick(std::function<void()> handler) { click = std::move(handler); }
    // As if the user chose the item: only a visible, enabled item with a handler acts.
    void trigger();

private:
    void chosen();
    QAction* act = nullptr;
    QMenu* menu = nullptr;
    QString text;
    bool shownState = true;
    bool enabledState = true;
    bool tick = false;
    std::function<void()> click;
};

// Ticks one item of a radio group and unticks the others.
void tickOnly(MenuItem& ticked, std::initializer_list<MenuItem*> others);

// A check box whose click handler runs whenever its value changes, from the user or from code,
// at once. The right button raises only the mouse-down handler. It never takes the focus.
class CheckBox : public Control
{
public:
    using Control::Control;
    void attach(QCheckBox* box);

    int value() const { return val; }
    void setValue(int v);
    QString caption() const { return text; }
    void setCaption(const QString& caption);

    void onClick(std::function<void()> handler) { click = std::move(handler); }
    // button: 1 left, 2 right
    void onMouseDown(std::function<void(int button, int shift, int x, int y)> handler)
    {
        mouseDown = std::move(handler);
    }

    // What a user's mouse press does (tests and the event filter share it).
    void userPress(int button, int shift = 0, int x = 0, int y = 0);

private:
    QCheckBox* box = nullptr;
    int val = 0;
    QString text;
    std::function<void()> click;
    std::function<void(int, int, int, int)> mouseDown;
};

class Button : public Control
{
public:
    using Control::Control;
    void attach(QPushButton* button);
    QString caption() const { return text; }
    void setCaption(const QString& caption);
    void onClick(std::function<void()> handler) { click = std::move(handler); }
    // As if the user clicked it.
    void press();

private:
    QPushButton* button = nullptr;
    QString text;
    std::function<void()> click;
};

// A one-line text box. Its key-down handler sees the key code before the character goes in.
// The maximum length limits typing only: a text the program puts in, such as a long file name
// picked from a list, stays whole.
class TextBox : public Control
{
public:
    using Control::Control;
    void attach(QLineEdit* edit);
    QString text() const;
    void setText(const QString& text);
    void setMaxLength(int n); // 0: no limit
    void setFocus();
    void onKeyDown(std::function<void(int keycode, int shift)> handler) { keyDown = std::move(handler); }
    void keyDownEvent(int keycode, int shift)
    {
        if (keyDown && visible() && enabled())
            keyDown(keycode, shift);
    }
    // Whether typing may make the text this long.
    bool typingFits(qsizetype length) const { return maxLength <= 0 || length <= maxLength || length <= givenLength; }

private:
    QLineEdit* edit = nullptr;
    std::function<void(int, int)> keyDown;
    int maxLength = 0;
    qsizetype givenLength = 0;
};

class Label : public Control
{
public:
    using Control::Control;
    void attach(QLabel* label);
    QString caption() const { return text; }
    void setCaption(const QString& caption);

private:
    QLabel* label = nullptr;
    QString text;
};

// The files of the working directory that match a wildcard, read when the pattern is set and
// on refresh.
class FileList : public Control
{
public:
    using Control::Control;
    void attach(QListWidget* list);
    QString pattern() const { return wildcard; }
    void setPattern(const QString& pattern);
    void refresh();
    int count() const;
    int listIndex() const; // -1 when nothing is selected
    void setListIndex(int i);
    QString item(int i) const;
    void onClick(std::function<void()> handler) { click = std::move(handler); }
    void userClick(int i);

private:
    QListWidget* list = nullptr;
    QString wildcard = QStringLiteral("*.*");
    std::function<void()> click;
};

// A timer with an enabled flag and an interval in ms; interval 0 means no ticks at all.
class Timer
{
public:
    explicit Timer(const char* timerName);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const char* const name;
    bool enabled() const { return on; }
    int interval() const { return ms; }
    void setEnabled(bool enabled);
    void setInterval(int interval);
    void onTimer(std::function<void()> handler) { tick = std::move(handler); }
    // One tick, as the timer gives it.
    void fire()
    {
        if (on && ms > 0 && tick)
            tick();
    }

private:
    void restart();
    QTimer* timer;
    bool on = false;
    int ms = 0;
    std::function<void()> tick;
};
