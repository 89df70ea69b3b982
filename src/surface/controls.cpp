/*
 * Wraps Qt widgets, menu actions and a QTimer in program-side controls, each keeping its own copy
 * of its state: shown, enabled, caption, tick, value and interval. Every setter returns early when
 * nothing changes; otherwise it reports through ControlChanges::note, stores the value and mirrors
 * it onto the widget if one is attached. Setters therefore work before attach, and attach reads
 * the widget's starting state so later comparisons match what is shown. Widget events come back
 * through event filters and signal connections into the program's click, mouseDown and key
 * callbacks.
 */
#include "controls.h"

#include "keys.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

namespace {

// Through the palette, not a style sheet: the style then still draws a check box's indicator
// as a white box with its tick, readable on every colour.
void applyColours(QWidget* w, Colour back, Colour fore)
{
    // Works on a copy so that only the two roles change; a negative colour such as -1 leaves its
    // role as inherited.
    QPalette colours = w->palette();
    if (back >= 0) {
        colours.setColor(w->backgroundRole(), QColor::fromRgb(toQRgb(back)));
        // Without auto-fill the widget would not paint its background role.
        w->setAutoFillBackground(true);
    }
    if (fore >= 0)
        colours.setColor(w->foregroundRole(), QColor::fromRgb(toQRgb(fore)));
    w->setPalette(colours);
}

// Runs a callback for mouse presses on a widget and swallows what Qt would do with them.
class PressFilter : public QObject
{
public:
    PressFilter(QObject* parent, std::function<void(int, int, int, int)> onPress)
        : QObject(parent), press(std::move(onPress))
    {}

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(e);
            const QPoint p = me->position().toPoint();
            press(mouseButton(me->button()), shiftState(me->modifiers()), p.x(), p.y());
            // Returning true keeps the widget from acting on the press itself; a double click
            // counts as one more press.
            return true;
        }
        case QEvent::MouseButtonRelease:
            // The release is swallowed too, so a check box never toggles or emits clicked on its
            // own.
            return true;
        default:
            return QObject::eventFilter(watched, e);
        }
    }

private:
    std::function<void(int, int, int, int)> press;
};

} // namespace

// ---- Control

void Control::bindWidget(QWidget* w)
{
    widget = w;
    widget->setObjectName(QString::fromLatin1(name));
    // Keeps keys on the drawing surface; TextBox::attach sets ClickFocus after this call, so that
    // order matters.
    widget->setFocusPolicy(Qt::NoFocus);
    // isHidden reflects the widget's own flag even before its window is shown, unlike isVisible.
    shownState = !w->isHidden();
    enabledState = w->isEnabled();
    ControlChanges::note();
}

void Control::setBackColour(Colour c)
{
    if (c == back)
        return;
    ControlChanges::note();
    back = c;
    if (widget)
        applyColours(widget, back, fore);
}

void Control::setForeColour(Colour c)
{
    if (c == fore)
        return;
    ControlChanges::note();
    fore = c;
    if (widget)
        applyColours(widget, back, fore);
}

// A prompt that closes hands the keyboard back to the drawing surface, whether its box is hidden
// or disabled first: Qt would pass the focus on to some other control.
void Control::withdraw(bool on, void (QWidget::*set)(bool))
{
    // Read before the call, because hiding or disabling moves the focus away.
    const bool hadFocus = !on && widget->hasFocus();
    (widget->*set)(on);
    if (hadFocus)
        if (auto* surface = widget->window()->findChild<QWidget*>(QStringLiteral("canvas")))
            surface->setFocus(Qt::OtherFocusReason);
}

void Control::setVisible(bool on)
{
    if (on == shownState)
        return;
    ControlChanges::note();
    shownState = on;
    if (widget)
        withdraw(on, &QWidget::setVisible);
}

void Control::setEnabled(bool on)
{
    if (on == enabledState)
        return;
    ControlChanges::note();
    enabledState = on;
    if (widget)
        withdraw(on, &QWidget::setEnabled);
}

// ---- MenuItem

void MenuItem::attach(QAction* a, QMenu* sub)
{
    act = a;
    menu = sub;
    act->setObjectName(QString::fromLatin1(name));
    if (menu)
        menu->setObjectName(QString::fromLatin1(name));
    // Copies the action's state, so the setters' early returns compare against what is actually
    // shown.
    text = act->text();
    shownState = act->isVisible();
    enabledState = act->isEnabled();
    tick = act->isChecked();
    ControlChanges::note();
    // The action is the connection's context, so the connection ends when the action is destroyed.
    QObject::connect(act, &QAction::triggered, act, [this] { chosen(); });
}

void MenuItem::setCaption(const QString& caption)
{
    if (caption == text)
        return;
    ControlChanges::note();
    text = caption;
    if (act) {
        // '&' would make a mnemonic of the next letter.
        QString shown = caption;
        // The escaped copy goes to Qt; text keeps the caption as given, so the next setCaption
        // compares like with like.
        act->setText(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
    }
}

void MenuItem::setVisible(bool on)
{
    if (on == shownState)
        return;
    ControlChanges::note();
    shownState = on;
    if (act)
        act->setVisible(on);
}

void MenuItem::setEnabled(bool on)
{
    if (on == enabledState)
        return;
    ControlChanges::note();
    enabledState = on;
    if (act)
        act->setEnabled(on);
}

void MenuItem::setChecked(bool on)
{
    if (on == tick)
        return;
    ControlChanges::note();
    tick = on;
    // An item that opens a submenu keeps its tick only on the program side.
    if (act && !menu) {
        // Only a ticked item is checkable, so an unticked one shows no empty box.
        act->setCheckable(on);
        act->setChecked(on);
    }
}

void MenuItem::chosen()
{
    // Qt flips a checkable action's tick before it tells us; the program's tick stands.
    if (act && act->isCheckable() && act->isChecked() != tick)
        act->setChecked(tick);
    if (click)
        click();
}

void MenuItem::trigger()
{
    // Calls from the program obey the same rules as the menu: hidden, disabled and submenu items
    // do nothing.
    if (shownState && enabledState && !menu)
        chosen();
}

void tickOnly(MenuItem& ticked, std::initializer_list<MenuItem*> others)
{
    // Since setChecked returns early, only the items whose tick actually changes report a change.
    ticked.setChecked(true);
    for (MenuItem* item : others)
        item->setChecked(false);
}

// ---- CheckBox

void CheckBox::attach(QCheckBox* b)
{
    box = b;
    bindWidget(box);
    text = box->text();
    val = box->isChecked() ? 1 : 0;
    // The filter is parented to the box and dies with it; the widget's enabled state is checked
    // here, the program's own in userPress.
    box->installEventFilter(new PressFilter(box, [this](int button, int shift, int x, int y) {
        if (box->isEnabled())
            userPress(button, shift, x, y);
    }));
}

void CheckBox::setValue(int v)
{
    if (v == val)
        return;
    ControlChanges::note();
    val = v;
    if (box)
        box->setChecked(v == 1);
    if (click)
        click();
}

void CheckBox::userPress(int button, int shift, int x, int y)
{
    if (!visible() || !enabled())
        return;
    if (mouseDown)
        mouseDown(button, shift, x, y);
    if (button == 1)
        setValue(val == 1 ? 0 : 1);
}

void CheckBox::setCaption(const QString& caption)
{
    if (caption == text)
        return;
    ControlChanges::note();
    text = caption;
    if (box) {
        QString shown = caption;
        box->setText(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
    }
}

// ---- Button

void Button::attach(QPushButton* b)
{
    button = b;
    bindWidget(button);
    text = button->text();
    // Goes through press, so a click arriving while the program holds the button hidden or
    // disabled is ignored.
    QObject::connect(button, &QPushButton::clicked, button, [this] { press(); });
}

void Button::setCaption(const QString& caption)
{
    if (caption == text)
        return;
    ControlChanges::note();
    text = caption;
    if (button)
        button->setText(caption);
}

void Button::press()
{
    if (visible() && enabled() && click)
        click();
}

// ---- TextBox

namespace {
class KeyFilter : public QObject
{
public:
    KeyFilter(QObject* parent, TextBox* owner) : QObject(parent), box(owner) {}
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TextBox* box;
};
} // namespace

bool KeyFilter::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        // Every key press is reported to the box, and the base result lets the line edit still
        // handle the key.
        box->keyDownEvent(keyCode(*ke), shiftState(ke->modifiers()));
    }
    return QObject::eventFilter(watched, e);
}

namespace {
// Qt's own maximum length would also cut what the program puts in.
class TypingLimit : public QValidator
{
public:
    TypingLimit(QObject* parent, const TextBox* owner) : QValidator(parent), box(owner) {}
    // Only typing goes through a validator; setText puts in the program's text unchecked.
    State validate(QString& input, int&) const override { return box->typingFits(input.size()) ? Acceptable : Invalid; }

private:
    const TextBox* box;
};
} // namespace

void TextBox::attach(QLineEdit* e)
{
    edit = e;
    bindWidget(edit);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->installEventFilter(new KeyFilter(edit, this));
    edit->setValidator(new TypingLimit(edit, this));
}

QString TextBox::text() const
{
    return edit ? edit->text() : QString();
}

void TextBox::setText(const QString& t)
{
    // Recorded even when the text is unchanged or no edit is attached.
    givenLength = t.size();
    if (edit && edit->text() != t) {
        edit->setText(t);
        // Unlike the other setters, this reports only when an attached edit's text actually
        // changes.
        ControlChanges::note();
    }
}

void TextBox::setMaxLength(int n)
{
    // Only stored: the line edit itself gets no length limit.
    maxLength = n;
}

void TextBox::setFocus()
{
    if (edit)
        edit->setFocus(Qt::OtherFocusReason);
}

// ---- Label

void Label::attach(QLabel* l)
{
    label = l;
    bindWidget(label);
    // Opaque, so a prompt reads clearly over the picture.
    label->setAutoFillBackground(true);
    text = label->text();
}

void Label::setCaption(const QString& caption)
{
    if (caption == text)
        return;
    ControlChanges::note();
    text = caption;
    if (label)
        label->setText(caption);
}

// ---- FileList

void FileList::attach(QListWidget* l)
{
    list = l;
    bindWidget(list);
    QObject::connect(list, &QListWidget::itemClicked, list, [this](QListWidgetItem* it) { userClick(list->row(it)); });
    // Lists the matching files as soon as the widget is attached.
    refresh();
}

void FileList::setPattern(const QString& p)
{
    wildcard = p;
    refresh();
}

void FileList::refresh()
{
    if (!list)
        return;
    // A file saved under the empty name (".maze") is listed like any other.
    const QStringList names = QDir::current().entryList(wildcard.split(QLatin1Char(';')), QDir::Files | QDir::Hidden,
                                                        QDir::Name | QDir::IgnoreCase);
    // Rebuilt from scratch, so the current row is lost on every refresh.
    list->clear();
    list->addItems(names);
}

int FileList::count() const
{
    return list ? list->count() : 0;
}
int FileList::listIndex() const
{
    return list ? list->currentRow() : -1;
}
void FileList::setListIndex(int i)
{
    if (list)
        list->setCurrentRow(i);
}
QString FileList::item(int i) const
{
    // An index out of range gives an empty string instead of failing.
    return list && i >= 0 && i < list->count() ? list->item(i)->text() : QString();
}

void FileList::userClick(int i)
{
    if (!visible() || !enabled())
        return;
    // Selected before click runs, so the callback reads the clicked row through listIndex.
    setListIndex(i);
    if (click)
        click();
}

// ---- Timer

Timer::Timer(const char* timerName) : name(timerName), timer(new QTimer)
{
    timer->setObjectName(QString::fromLatin1(name));
    // The QTimer has no parent, so the destructor deletes it; it is also the connection's context.
    QObject::connect(timer, &QTimer::timeout, timer, [this] { fire(); });
}

Timer::~Timer()
{
    delete timer;
}

void Timer::restart()
{
    // start also restarts the countdown from the full interval; an interval of 0 or less stops the
    // timer even while it is enabled.
    if (on && ms > 0)
        timer->start(ms);
    else
        timer->stop();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == on)
        return;
    ControlChanges::note();
    on = enabled;
    restart();
}

void Timer::setInterval(int interval)
{
    if (interval == ms)
        return;
    ControlChanges::note();
    ms = interval;
    restart();
}
