#include "turnhelpers.h"

namespace {

// 1 left, 2 right, 3 up, 4 down: each code's reverse.
bool reverses(int code, int last)
{
    static constexpr int reverse[] = {0, 2, 1, 4, 3};
    return code >= MoveCode::Left && code <= MoveCode::Down && last == reverse[code];
}

// The text of a pattern item as patcode keeps it. The items a pattern holds are made once: one
// is read at almost every step.
QString itemText(int item)
{
    static const QString digits[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    if (item >= 0 && item <= 5)
        return digits[item];
    if (item == Patterns::endItem)
        return QStringLiteral("9999");
    return QString::number(item);
}

} // namespace

void Generator::chooseDirection()
{
    if (f.patbreak == 1 && f.patuse == 1 && !headMoved() && f.movecode != MoveCode::BackAcross)
        f.patuse = 0;
    if (f.patuse == 0) {
        f.io.close(1);
        f.patdir = randomDirection();
        // A wandering head starts no pattern.
        if (f.backok == -1) {
            f.patdir = 3;
            f.patuse = 3;
            f.patresume = 1;
        }
    }
    f.lastmovecode = f.movecode;
    f.movecode = MoveCode::None;
    // The user's arrow key chooses the pattern during the coming event pass.
    if (f.creator == -1 && f.patuse == 0)
        f.patdir = 0;
}

void Generator::randomCode()
{
    if (f.patuse == 3)
        f.movecode = randomDirection();
    if (f.creator == -1)
        f.movecode = MoveCode::None;
}

// A pattern is opened at almost every step: its file is read once per run and then kept in
// memory, apart from the program's own rewrites.
void Generator::openPattern()
{
    f.io.openInputCached(1, Patterns::patternfile(f.mazetype, f.patdir));
    patternGaveCode = false;
    patternAtEnd = false;
}

// The next move code of the open pattern, or its end. Pattern files can be edited by hand: an
// item that is no move code is passed over, and a pattern without a single code steers as a
// reset pattern does, one step its own way, so that no direction is closed to the head.
int Generator::nextPatternCode()
{
    while (!patternAtEnd) { // bounded by the file: its end item, or its end
        const int item = f.patterns.readPatternItem(1);
        if (item == Patterns::endItem) {
            patternAtEnd = true;
        } else if (item >= 1 && item <= 5) {
            patternGaveCode = true;
            return item;
        }
    }
    if (!patternGaveCode && f.patdir >= 1 && f.patdir <= 4) {
        patternGaveCode = true;
        return int(f.patdir);
    }
    return Patterns::endItem;
}

Generator::Stage Generator::readPattern()
{
    if (f.patuse == 0 && f.patdir >= MoveCode::Left && f.patdir <= MoveCode::Down)
        openPattern();
    if (f.patdir != 0 && f.patuse == 0) {
        f.dead() = f.cell();
    }
    if (f.patuse == 0)
        f.patuse = 1;
    if (f.patdir == 0 && f.patuse != 3) {
        if (f.patuse == 1)
            f.patuse = 0;
        f.movecode = MoveCode::None;
    }

    // Each pass reads one more code: a rejected pattern code or a code 5 comes back here. The
    // file's end bounds it, since a file that ends early reads as the end item.
    for (;;) {
        if (f.patdir != 0 && f.patuse != 3) {
            int item = 0;
            if (f.patresume == 2) {
                // The resuming step was the pattern's first step.
                if (f.mazetype == MazeType::Regular)
                    item = nextPatternCode();
                f.patresume = 0;
            }
            if (item != Patterns::endItem)
                item = nextPatternCode();
            f.patcode = itemText(item);
            if (item == Patterns::endItem) {
                f.patuse = 0;
                f.patdir = 0;
                f.dead() = f.cell();
                return Stage::Direction;
            }
            f.movecode = item;
        }

        if (f.upwatch != 1) {
            const bool rejected = (!headMoved() && f.movecode == f.lastmovecode) ||
                                  (f.backok == 1 && reverses(f.movecode, f.lastmovecode));
            if (rejected) {
                if (f.patdir != 0 && f.patuse != 3 && f.promptopen == 0)
                    continue;
                if (f.patuse == 3)
                    return Stage::RandomCode;
            }
        } else {
            if (f.promptopen == 0)
                f.upwatchcount += 1;
            if (f.cellx1 != f.markx || f.celly1 != f.marky || f.upwatchcount > 5)
                f.upwatch = 0;
            if (f.upwatchcount > 5)
                f.backok = -1;
            if (f.upwatch == 1)
                f.movecode = int(f.upwatchcount);
        }

        f.last() = f.cell();
        f.movedx = 0;
        f.movedy = 0;
        if (f.promptopen == 1)
            f.movecode = MoveCode::None;
        switch (int(f.movecode)) {
        case MoveCode::Left:
            f.movedx = -f.cellw;
            break;
        case MoveCode::Right:
            f.movedx = int(f.cellw);
            break;
        case MoveCode::Up:
            f.movedy = -f.cellh;
            break;
        case MoveCode::Down:
            f.movedy = int(f.cellh);
            break;
        case MoveCode::BackAcross:
            if (f.upwatch != 1) {
                f.backok = -1;
                f.lastbackok = -1;
                // Only a pattern holds a 5, and its next item is read at once.
                if (f.patdir != 0 && f.patuse != 3)
                    continue;
                f.movecode = MoveCode::None;
            }
            break;
        default:
            break;
        }
        if (f.movedx == 0 && f.movedy == 0 && f.movecode != MoveCode::BackAcross)
            return Stage::WindowAndFinish;
        return Stage::Move;
    }
}

void Generator::suspendPattern()
{
    f.patdir = 3;
    f.patresume = 1;
    f.patuse = 3;
    f.io.close(1);
}

// The wandering head's first step into free ground picks up the pattern of that step's
// direction again; its next turn starts with the painting.
void Generator::resumePattern()
{
    f.patresume = 0;
    f.patuse = 0;
    f.patdir = f.movecode;
    f.backok = 1;
    f.patresume = 2;
}
