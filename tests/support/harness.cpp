/*
 * Drives the real program through a scripted platform. Each event pass of the program's own loops
 * calls ScriptedPlatform::doevents, which lets Qt handle what is pending and then runs at most one
 * script step whose condition holds. It ends the run by throwing when the script empties or the
 * pass limit is reached. Harness builds the program in a fresh working directory with a fixed
 * canvas size and collects steps through when, then and wait. run starts the main loop at
 * Form_Activate and turns whichever exception ends it into an Outcome.
 */
#include "harness.h"

#include "surface/canvas.h"
#include "surface/printer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

void ScriptedPlatform::doevents()
{
    ++passes;
    processEvents(false);
    throwIfEnding();
    // Only the front step is tested, so a step whose condition is false holds back every later
    // one: steps run strictly in order, at most one per pass.
    if (!script.empty() && (!script.front().condition || script.front().condition())) {
        // The step is taken off the queue before its action runs, so steps the action adds with
        // when go behind the ones still waiting.
        Step step = std::move(script.front());
        script.pop_front();
        if (step.action)
            step.action();
        // The last step ends the run on the pass it runs. A script that starts empty never throws
        // ScriptDone and stops only at the pass limit or the program's end.
        if (script.empty())
            throw ScriptDone{};
    }
    // passLimit counts passes since the platform was made, not since run: run sets it to passes so
    // far plus its allowance.
    if (passes >= passLimit)
        throw PassLimit{};
}

bool ScriptedPlatform::print(const QImage& page, QString* pdfFile)
{
    // Cleared first so that a failed print never leaves an earlier file name behind.
    if (pdfFile)
        pdfFile->clear();
    if (printFails)
        return false;
    if (noPrinter) {
        const QString written = printPdfPage(page);
        // An empty name from printPdfPage counts as a failed print, and the page is not added to
        // printed.
        if (written.isEmpty())
            return false;
        if (pdfFile)
            *pdfFile = written;
    }
    printed.push_back(page);
    return true;
}

Harness::WorkingDirectory::WorkingDirectory() : previous(QDir::currentPath())
{
    QDir::setCurrent(dir.path());
}

Harness::WorkingDirectory::~WorkingDirectory()
{
    QDir::setCurrent(previous);
}

// work is declared before platform and program, so the program is built after the working
// directory has changed to the temporary one.
Harness::Harness(int width, int height, unsigned seed)
    : platform(seed), program(std::make_unique<Program>(platform)), f(program->form), surface(program->surface),
      ui(program->ui)
{
    program->window.canvas()->setFixedSize(width, height);
    program->window.show();
    // Qt handles the show first, then the surface is sized to match the canvas.
    QCoreApplication::processEvents();
    surface.resize(width, height);
}

Harness& Harness::when(std::function<bool()> condition, std::function<void()> action)
{
    platform.script.push_back({std::move(condition), std::move(action)});
    return *this;
}

Harness& Harness::wait(long passes)
{
    // A shared counter, because the condition is copied into a std::function. It drops on each
    // pass the step is tested, so wait(3) holds on its third test after the earlier steps are
    // done.
    auto left = std::make_shared<long>(passes);
    return when([left] { return --*left <= 0; });
}

Harness::Outcome Harness::run(long passLimit)
{
    // For example, after 500 passes, run(200'000) stops at pass 200'500.
    platform.passLimit = platform.passes + passLimit;
    try {
        f.app.Form_Activate();
    } catch (const ScriptedPlatform::ScriptDone&) {
        return Outcome::ScriptDone;
    } catch (const ScriptedPlatform::PassLimit&) {
        return Outcome::PassLimit;
    } catch (const ProgramEnd&) {
        return Outcome::ProgramEnded;
    }
    // A normal return from Form_Activate also counts as the program ending.
    return Outcome::ProgramEnded;
}

namespace {
void sendKey(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}
} // namespace

void Harness::key(int qtKey, Qt::KeyboardModifiers modifiers)
{
    sendKey(program->window.canvas(), qtKey, modifiers);
}

void Harness::key(TextBox& box, int qtKey)
{
    sendKey(program->window.findChild<QLineEdit*>(QString::fromLatin1(box.name)), qtKey, Qt::NoModifier);
}

void Harness::keys(const QString& text)
{
    // Only the key code is sent, upper-cased, with no text. Use typeInto where a line edit must
    // receive the character itself.
    for (QChar c : text)
        key(c.toUpper().unicode());
}

void Harness::typeInto(TextBox& box, const QString& text)
{
    auto* edit = program->window.findChild<QLineEdit*>(QString::fromLatin1(box.name));
    for (QChar c : text)
        sendKey(edit, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

void Harness::beginPalette()
{
    f.backextra = 0x007C00; // start-up's extra background, entry 3 being one
    f.palette.beginpalette();
}

Harness& Harness::begin()
{
    // The first step waits for the title and presses Command2. The second adds no action and only
    // waits until the drawing loop has taken the surface's height.
    when([this] { return f.mode == Mode::Title; }, [this] { ui.Command2.press(); });
    // The drawing loop runs once it has read the surface's size on its first turn.
    return when([this] { return f.mode == Mode::Drawing && f.drawnbefore == 1 && f.drawheight == surface.height(); });
}

QByteArray Harness::contents(const QString& file) const
{
    QFile in(path(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}
