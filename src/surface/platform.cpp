#include "platform.h"

#include "canvas.h"
#include "printer.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTime>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

long long nowMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

constexpr long long passInterval = 1000;   // ask Qt for events about once a millisecond
constexpr long long paintInterval = 16000; // and repaint at most about 60 times a second,
constexpr long long paintShare = 12;       // or less often when a repaint takes over a twelfth of that
constexpr long long paintCostLimit = 8000; // a pass that ran a long handler says little of painting
constexpr unsigned clockEvery = 8;         // passes between two looks at the clock
constexpr unsigned quietBeforeWaiting = 3; // rounds through Qt with nothing delivered

} // namespace

// Counts the events Qt delivers, apart from the repaints the program asks for itself.
class EventCounter : public QObject
{
public:
    unsigned long long count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Paint && e->type() != QEvent::UpdateRequest)
            ++count;
        return false;
    }
};

Platform::Platform() = default;
Platform::~Platform() = default;

void Platform::throwIfEnding() const
{
    if (ending)
        throw ProgramEnd{};
}

void Platform::processEvents(bool wait)
{
    const long long now = nowMicroseconds();
    const bool painting = canvas && (wait || now - lastPaint >= paintGap);
    if (painting) {
        canvas->flush();
        lastPaint = now;
    }
    if (!counter) {
        counter = std::make_unique<EventCounter>();
        QCoreApplication::instance()->installEventFilter(counter.get());
    }
    const unsigned long long before = counter->count;
    if (wait) {
        // Ends on the first event that may have run a handler, or on the request to end.
        do
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        while (counter->count == before && !ending);
    } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // Repainting most of a large window takes milliseconds: while a working loop changes much of
    // it, the repaints are spaced to keep them to a small share of the loop's time.
    if (painting && !wait)
        paintGap = std::max(paintInterval, paintShare * std::min(nowMicroseconds() - now, paintCostLimit));
    quietRounds = counter->count == before ? quietRounds + 1 : 0;
    lastPass = now;
}

void Platform::doevents()
{
    // A turn's pixel work costs far less than a pass through Qt, and even a clock read costs a
    // tenth of a generator turn: most passes only count, every few look at the clock, and input
    // still reaches its handler within about a millisecond.
    if (++passCount % clockEvery == 0 && nowMicroseconds() - lastPass >= passInterval)
        processEvents(false);
    throwIfEnding();
}

void Platform::idlepass()
{
    if (quietRounds >= quietBeforeWaiting)
        waitevents();
    else
        settlingpass();
}

void Platform::settlingpass()
{
    processEvents(false);
    throwIfEnding();
}

void Platform::waitevents()
{
    throwIfEnding();
    processEvents(true);
    throwIfEnding();
}

void Platform::msgbox(const QString& text)
{
    QWidget* parent = canvas ? canvas->window() : nullptr;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Orvendel"), text, QMessageBox::Ok, parent);
    box.exec();
    throwIfEnding();
}

void Platform::notice(const QString& text)
{
    if (shownNotice)
        shownNotice->close();
    QWidget* parent = canvas ? canvas->window() : nullptr;
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Orvendel"), text, QMessageBox::Ok, parent);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
    shownNotice = box;
}

bool Platform::print(const QImage& page, QString* pdfFile)
{
    return printPage(page, pdfFile);
}

void Platform::randomize()
{
    const double seconds = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    unsigned bits[2];
    std::memcpy(bits, &seconds, sizeof bits);
    generator.seed(bits[0] ^ bits[1]);
}

void Platform::minimize()
{
    if (canvas)
        canvas->window()->showMinimized();
}

void Platform::maximize()
{
    if (canvas)
        canvas->window()->showMaximized();
}

void Platform::bringToFront()
{
    if (canvas) {
        canvas->window()->raise();
        canvas->window()->activateWindow();
    }
    // A notice stays readable over the window it belongs to.
    if (shownNotice)
        shownNotice->raise();
}

Platform::WindowPlace Platform::windowPlace() const
{
    WindowPlace place;
    if (!canvas)
        return place;
    const QWidget* window = canvas->window();
    const QRect frame = window->frameGeometry();
    place = {frame.left(), frame.top(), frame.width(), frame.height(), 0};
    if (window->isMinimized())
        place.state = 1;
    else if (window->isMaximized())
        place.state = 2;
    return place;
}
