#include "patterns.h"

#include "form/form.h"

#include <cmath>

namespace {

// By maze kind (0 regular, 1 3d-pipe, 2 3d) and direction; bare names in the working folder.
const char* const scratchNames[3][4] = {
    {"left2.pt", "right2.pt", "up2.pt", "down2.pt"},
    {"3dpipeleft2.pt", "3dpiperight2.pt", "3dpipeup2.pt", "3dpipedown2.pt"},
    {"3dleft2.pt", "3dright2.pt", "3dup2.pt", "3ddown2.pt"},
};
const char* const setExtensions[3] = {".pat", ".3d-pipe-pat", ".3d-pat"};

bool known(int mazetype, int direction)
{
    return mazetype >= MazeType::Regular && mazetype <= MazeType::Maze3d && direction >= MoveCode::Left &&
           direction <= MoveCode::Down;
}

} // namespace

QString Patterns::patternfile(int mazetype, int direction)
{
    // Texts of the program's own, which a copy shares without counting: the generator opens a
    // pattern at almost every step.
    static const QString names[3][4] = {
        {QStringLiteral("Left.pt"), QStringLiteral("Right.pt"), QStringLiteral("up.pt"), QStringLiteral("down.pt")},
        {QStringLiteral("3dpipeLeft.pt"), QStringLiteral("3dpipeRight.pt"), QStringLiteral("3dpipeup.pt"),
         QStringLiteral("3dpipedown.pt")},
        {QStringLiteral("3dLeft.pt"), QStringLiteral("3dRight.pt"), QStringLiteral("3dup.pt"),
         QStringLiteral("3ddown.pt")},
    };
    return known(mazetype, direction) ? names[mazetype][direction - 1] : QString();
}

QString Patterns::scratchfile(int mazetype, int direction)
{
    return known(mazetype, direction) ? QString::fromLatin1(scratchNames[mazetype][direction - 1]) : QString();
}

QString Patterns::setextension(int mazetype)
{
    return mazetype >= MazeType::Regular && mazetype <= MazeType::Maze3d ? QString::fromLatin1(setExtensions[mazetype])
                                                                         : QString();
}

void Patterns::resetpatternfiles(int mazetype)
{
    for (int d = MoveCode::Left; d <= MoveCode::Down; ++d) {
        f.io.openOutput(1, patternfile(mazetype, d));
        f.io.writeRecord(1, {d, endItem, sectionEnd});
        f.io.close(1);
    }
}

void Patterns::resetallpatternfiles()
{
    // Regular, then 3d, then 3d-pipe, as the files are listed.
    for (int kind : {MazeType::Regular, MazeType::Maze3d, MazeType::Pipe3d})
        resetpatternfiles(kind);
}

void Patterns::setrandomcaptions(const QString& size)
{
    const QChar quote(u'"');
    f.ui.maxrnd.setCaption(QStringLiteral("Random patterns are allways size ") + quote + size + quote);
    f.ui.usernd.setCaption(QStringLiteral("Random patterns are any size from ") + quote + QStringLiteral("1") + quote +
                           QStringLiteral(" to ") + quote + size + quote);
}

int Patterns::readPatternItem(int fileNumber)
{
    return patternItem(f.io.readItem(fileNumber));
}

int Patterns::patternItem(const TextFiles::Read& item)
{
    // An empty item reads as 0, no move; anything but a number the program could have written,
    // and the end of the file, end the pattern.
    if (item.kind == TextFiles::Read::Empty)
        return 0;
    if (!item.isNumber() || !(std::fabs(item.value) < 1.0e9))
        return endItem;
    return int(item.value);
}

QByteArray Patterns::patternbytes(const std::vector<int>& codes)
{
    QByteArray bytes;
    for (int code : codes)
        bytes += TextFiles::formatRecord({code});
    return bytes + TextFiles::formatRecord({endItem, sectionEnd});
}

bool Patterns::readsections(TextFiles& io, int n, std::span<std::vector<int>> sections)
{
    for (size_t s = 0; s < sections.size(); ++s) {
        const bool last = s + 1 == sections.size();
        bool ended = false; // the item before was the end item 9999
        for (;;) {          // each read moves on, so the file's end bounds the section
            const TextFiles::Read item = io.readItem(n);
            if (!item.isNumber() || !(std::fabs(item.value) < 1.0e9) || item.value != std::floor(item.value))
                return false;
            const int code = int(item.value);
            if (code == endItem && last)
                break;
            if (code == sectionEnd && ended)
                break;
            if (!ismovecode(code) && code != endItem)
                return false;
            ended = code == endItem;
            if (!ended)
                sections[s].push_back(code);
        }
    }
    return true;
}
