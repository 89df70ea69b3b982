#pragma once

#include "surface/fileprompt.h"
#include "surface/textfiles.h"

#include <QImage>
#include <QString>
#include <span>
#include <vector>

class Form;

// Direction patterns: the twelve pattern files, the pattern editor, random patterns, the
// pattern settings and pattern sets.
class Patterns
{
public:
    explicit Patterns(Form& form) : f(form) {}
    void connect();

    // Direction 1 left, 2 right, 3 up, 4 down; maze kind 0 regular, 1 3d-pipe, 2 3d.
    static QString patternfile(int mazetype, int direction);
    // The scratch twin beside each pattern file, written and read back by every editor pass.
    static QString scratchfile(int mazetype, int direction);
    // The extension of a maze kind's pattern sets: ".pat", ".3d-pat" or ".3d-pipe-pat".
    static QString setextension(int mazetype);

    // Writes the reset pattern "d,9999,88" into the four files of a maze kind, or all twelve.
    void resetpatternfiles(int mazetype);
    void resetallpatternfiles();

    // The captions of the two random-size items for a maximum size written as text.
    void setrandomcaptions(const QString& size);
    void setrandomcaptions(int size) { setrandomcaptions(QString::number(size)); }

    // The next item of a pattern file open by number: its move code, or 9999 at the end of the
    // pattern. A file that is missing, ends early or holds an item that is no number ends there.
    int readPatternItem(int fileNumber);
    static int patternItem(const TextFiles::Read& item);
    static constexpr int endItem = 9999;
    // Ends a section of a pattern set; follows the end item on a pattern file's last line.
    static constexpr int sectionEnd = 88;
    static bool ismovecode(int code) { return code >= 1 && code <= 5; }
    // Reads the sections of a pattern set or a drawing file from file number n: each its move
    // codes and then the end items 9999,88, but the last ends at its 9999. A 9999 alone inside an
    // earlier section is passed over. False for anything else (an 88 that does not follow a 9999,
    // a code outside 1 to 5, an item that is no whole number, an end before the last 9999): such
    // a file would shift every later pattern into the wrong file or stall the generator.
    // A pattern file holding these codes: one a line, then the end line.
    static QByteArray patternbytes(const std::vector<int>& codes);
    static bool readsections(TextFiles& io, int n, std::span<std::vector<int>> sections);

    // A move code of a pattern of direction `from` as the pattern of direction `to` has it;
    // 0 for a code that is no move code, which the copies leave out.
    static int rotated(int code, int from, int to);
    // With patedit 1, the right, up and down patterns of the current kind become rotations of
    // the left one.
    void mkidentical();

    // The pattern editor's loop; runs while a pattern is edited.
    void editpat();
    // Writes a random pattern for the direction patedit of the current kind.
    void editrandompat();
    // The drawing's squares, wall size and grid the editors borrow: kept in their save fields,
    // and put back from them.
    void keepBorrowedFields();
    void restoreBorrowedFields();

    // "Patterns" menu
    void editpatterns_Click();  // "Edit left pattern"
    void rightpattern_Click();  // "Edit right pattern"
    void uppattern_Click();     // "Edit up pattern"
    void downpattern_Click();   // "Edit down pattern"
    void crpattern_Click();     // "Create random pattern"
    void resetpattern_Click();  // "Reset current pattern"
    void resetpatterns_Click(); // "Reset all patterns"
    void makeidentical_Click(); // "Make all patterns identical"
    void savepatterns_Click();  // "Save pattern"
    void loadpatterns_Click();  // "Load pattern"
    void exitpattern_Click();   // "Exit pattern editor"
    void File3_Click();
    void File4_Click();
    void Text5_KeyDown(int keycode, int shift);
    void Text6_KeyDown(int keycode, int shift);

    // "Pattern settings", "Random pattern settings" and the size prompt
    void dontusepattern_Click();
    void usepattern_Click();
    void crnd1_Click();
    void maxrnd_Click();
    void usernd_Click();
    void srndpatterns_Click(); // "Change maximum size of random patterns"
    void Text7_KeyDown(int keycode, int shift);

private:
    // The editor's loop, a turn at a time.
    enum class Turn
    {
        Edit,
        NewPass,
        Finish,
        Abandon
    };
    Turn editorturn();
    void editorpass();
    void finisheditor();
    void editormenus(bool pass);
    void editcommand(int direction);
    // True while the editor's loop runs: only then may a command ask it for a new pass.
    bool editorRunning() const;
    void beforeReset();

    // The canvas both editors walk on (patternwalk.cpp).
    void keepwindow();
    void putwindowback();
    void lendfields();
    void takebackfields();
    void layoutcanvas(int offset);
    void replay();
    void setstep();
    void walkstep();
    void paintstep();
    void underpasswatch();
    void writecode(int code);
    void endpattern();
    void keeplast();
    void shiftsquare();
    bool squaremoved() const;
    void paintcorridor();
    void paintsquare();

    // Counts the turns of a random walk since it last made a fresh cell, so a walk that can
    // find none ends with the moves it has.
    struct RandomWalkStall
    {
        int cells = -1;
        long turns = 0;
        bool stalled(int rndcount);
    };

    // Rewrites the other three patterns of the current kind from the pattern of `source`.
    void rotatefrom(int source);

    // Pattern-set prompts (patternsets.cpp).
    FilePrompt setprompt(bool save);
    void opensetprompt(bool save);
    void givebackmenus();
    void givebackstage();
    void answersetprompt(bool save, int keycode);
    void savepatternset();
    void loadpatternset();

    void closesizeprompt(bool store);

    Form& f;
    RandomWalkStall editorstall;
    // The window under the editors: kept in memory as well as in "drawing4.bmp".
    QImage keptwindow;
};
