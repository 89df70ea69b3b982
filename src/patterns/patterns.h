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

    // The pattern editor's loop; runs while a pattern is edited.
    void editpat();

private:
    Form& f;
};
