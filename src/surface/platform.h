#pragma once

#include <QImage>
#include <QString>
#include <random>

class Canvas;

// Thrown out of an event pass once the program has been asked to end; main() catches it.
struct ProgramEnd {};

// What the window needs from outside itself. The real one talks to Qt; tests put a scripted
// one in its place.
class Platform
{
public:
    virtual ~Platform() = default;

    void setCanvas(Canvas* c) { canvas = c; }

    // One event pass: every pending window event, once, without waiting.
    virtual void doevents();
    // Blocks until at least one event came, then handles what is pending. Used by the waits that
    // only wait, so an idle program uses no CPU.
    virtual void waitevents();

    virtual void msgbox(const QString& text);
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

    // Ends the program at once: the next event pass throws ProgramEnd.
    void end() { ending = true; }
    bool endRequested() const { return ending; }

protected:
    void processEvents(bool wait);
    void throwIfEnding() const;

    Canvas* canvas = nullptr;
    bool ending = false;

private:
    std::mt19937 generator{5489u};
    std::uniform_real_distribution<double> unit{0.0, 1.0};
    long long lastPass = 0;
    long long lastPaint = 0;
    unsigned passCount = 0;
};
