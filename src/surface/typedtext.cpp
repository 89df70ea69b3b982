/*
 * Turns text typed into the program's prompts into a number or a bare file name, and checks that a
 * name holds no folder separator.
 */
#include "typedtext.h"

double leadingNumber(const QString& text)
{
    QString number;
    bool point = false;
    // Spaces and tabs are skipped anywhere, even between digits, so " 1 2.5" reads as 12.5. A sign
    // counts only first, and a second sign or point ends the number.
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && number.isEmpty())
            number += c;
        else if (c.isDigit() && c.unicode() < 128)
            number += c;
        else if (c == QLatin1Char('.') && !point) {
            point = true;
            number += c;
        } else
            break;
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    // An empty collection, or one of just "-" or ".", does not convert and gives 0.
    return ok ? v : 0;
}

QString typedName(const QString& text)
{
    qsizetype first = 0;
    // Only spaces are dropped here, not tabs.
    while (first < text.size() && text[first] == QLatin1Char(' ')) // bounded by the text
        ++first;
    const QString name = text.mid(first);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

bool folderName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}
