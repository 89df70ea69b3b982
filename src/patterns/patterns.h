#pragma once

#include <QString>

class Form;

// Direction patterns: the twelve pattern files, the pattern editor and random patterns.
class Patterns
{
public:
    explicit Patterns(Form& form) : f(form) {}
    void connect();

    // Direction 1 left, 2 right, 3 up, 4 down; maze kind 0 regular, 1 3d-pipe, 2 3d.
    static QString patternfile(int mazetype, int direction);

    // Writes the reset pattern "d,9999,88" into the four files of a maze kind, or all twelve.
    void resetpatternfiles(int mazetype);
    void resetallpatternfiles();

    // The captions of the two random-size items for a maximum size written as text.
    void setrandomcaptions(const QString& size);
    void setrandomcaptions(int size) { setrandomcaptions(QString::number(size)); }

    // The next item of a pattern file open by number: its move code, or 9999 at the end of the
    // pattern. A file that is missing, ends early or holds an item that is no number ends there.
    int readPatternItem(int fileNumber);
    static constexpr int endItem = 9999;

    // With patedit 1, the right, up and down patterns of the current kind become rotations of
    // the left one.
    void mkidentical();

    // The pattern editor's loop; runs while a pattern is edited.
    void editpat();
    // Writes a random pattern for the direction patedit of the current kind.
    void editrandompat();

private:
    Form& f;
};
