#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <memory>
#include <random>

class Canvas;
class EventCounter;
class QMessageBox;

// Thrown out of an event pass once the program has been asked to end; main() catches it.
struct ProgramEnd
{
};

// What the window needs from outside itself. The real one talks to Qt; tests put a scripted
// one in its place.
class Platform
{
public:
    Platform();
    virtual ~Platform();

    void setCanvas(Canvas* c) { canvas = c; }

    // One event pass: every pending window event, once, without waiting.
    virtual void doevents();
    // Blocks until at least one event came, then handles what is pending. Used by the waits that
    // only wait, so an idle program uses no CPU. Repaints alone do not end the wait: a loop woken
    // by its own repaint would only paint again.
    virtual void waitevents();
    // The pass of a loop whose turn only repeats itself while no input comes: an event pass that
    // blocks once Qt has had nothing to deliver for a few rounds. Those rounds go through Qt at
    // once, so an event that wakes the loop buys a few turns, not milliseconds of them.
    void idlepass();

    virtual void msgbox(const QString& text);
    // Tells the user something without waiting for an answer: the working loops go on, and the
    // keyboard stays with the window. A newer notice replaces an older one.
    virtual void notice(const QString& text);
    // Prints one page; false when it failed. pdfFile names the file when there is no printer
    // and the page went to a PDF in the working directory.
    virtual bool print(const QImage& page, QString* pdfFile);

    // A number in [0, 1).
    double rnd() { return unit(generator); }
    // Seeds the generator from the time of day.
    virtual void randomize();
    void seed(unsigned s) { generator.seed(s); }

    virtual void minimize();
    virtual void maximize();
    virtual void bringToFront();
    // The window's outer frame in pixels, and its state: 0 normal, 1 minimised, 2 maximised.
    struct WindowPlace
    {
        int left = 0, top = 0, width = 0, height = 0, state = 0;
    };
    virtual WindowPlace windowPlace() const;

    // Ends the program at once: the next event pass throws ProgramEnd.
    void end() { ending = true; }

protected:
    // One of the rounds after an event, before an idle loop blocks again.
    virtual void settlingpass();
    void processEvents(bool wait);
    void throwIfEnding() const;

    Canvas* canvas = nullptr;
    bool ending = false;

private:
    std::unique_ptr<EventCounter> counter;
    QPointer<QMessageBox> shownNotice;
    unsigned quietRounds = 0;
    std::mt19937 generator{5489u};
    std::uniform_real_distribution<double> unit{0.0, 1.0};
    long long lastPass = 0;
    long long lastPaint = 0;
    long long paintGap = 0; // microseconds from one repaint to the next
    unsigned passCount = 0;
};
