#pragma once

#include "app/program.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>

// A platform whose event passes follow a script: after Qt has handled what is pending, the next
// step runs when its condition holds. The run stops when the script is done or at a pass limit.
class ScriptedPlatform : public Platform
{
public:
    struct ScriptDone
    {
    };
    struct PassLimit
    {
    };

    explicit ScriptedPlatform(unsigned seed) : testSeed(seed) { Platform::seed(seed); }

    void doevents() override;
    // Where the real platform would sleep until the next event; here the pass runs at once.
    void waitevents() override
    {
        ++waits;
        doevents();
    }
    void msgbox(const QString& text) override { messages << text; }
    void notice(const QString& text) override { notices << text; }
    bool print(const QImage& page, QString* pdfFile) override;
    void randomize() override { Platform::seed(testSeed); }
    void minimize() override { ++minimizes; }
    void maximize() override { ++maximizes; }
    void bringToFront() override {}

    struct Step
    {
        std::function<bool()> condition;
        std::function<void()> action;
    };
    std::deque<Step> script;
    long passes = 0;
    long waits = 0; // the passes that would have slept
    long passLimit = 1'000'000;

    QStringList messages; // each one waited for the user's OK
    QStringList notices;
    std::vector<QImage> printed;
    bool printFails = false;
    bool noPrinter = false; // pages go to real PDF files, as on a machine without a printer
    int minimizes = 0, maximizes = 0;

protected:
    void settlingpass() override { doevents(); }

private:
    unsigned testSeed;
};

// The real program on the offscreen platform, in a fresh working directory, with a fixed
// surface size and a seeded random generator.
class Harness
{
    // Declared first: the program starts inside its own working directory.
    struct WorkingDirectory
    {
        WorkingDirectory();
        ~WorkingDirectory();
        QTemporaryDir dir;
        QString previous;
    } work;

public:
    explicit Harness(int width = 640, int height = 480, unsigned seed = 1);

    ScriptedPlatform platform;
    std::unique_ptr<Program> program;
    Form& f;
    Surface& surface;
    Controls& ui;

    // Script steps; an empty action just waits for its condition.
    Harness& when(std::function<bool()> condition, std::function<void()> action = {});
    Harness& then(std::function<void()> action)
    {
        return when([] { return true; }, std::move(action));
    }
    // Lets n more event passes go by.
    Harness& wait(long passes);

    enum class Outcome
    {
        ScriptDone,
        PassLimit,
        ProgramEnded
    };
    // Runs the main loop from start-up until the script is done, the pass limit or the end.
    Outcome run(long passLimit = 200'000);

    // Acting as the user does.
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void key(TextBox& box, int qtKey);
    void keys(const QString& text); // one key press per character
    void typeInto(TextBox& box, const QString& text);

    // The palette as start-up and "Click to Begin" leave it, without running the main loop.
    void beginPalette();

    // Common openings of a script.
    Harness& begin(); // title, then "Click to Begin", until the drawing loop runs

    QString dir() const { return work.dir.path(); }
    QString path(const QString& file) const { return work.dir.filePath(file); }
    // A file of the working directory: its bytes (empty when it is missing), or its picture.
    QByteArray contents(const QString& file) const;
    QImage picture(const QString& file) const { return QImage(path(file)); }
};
