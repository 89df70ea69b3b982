#include "record.h"

#include "patterns/patterns.h"
#include "recorditems.h"
#include "surface/textfiles.h"

#include <cfloat>
#include <cmath>

using namespace recorditems;

namespace {

using Read = TextFiles::Read;

// Beyond any window's surface, yet close enough that a stroke to the square stays short.
constexpr double maxCoordinate = 1 << 20;

bool whole(double v)
{
    return v == std::floor(v);
}

// An item the program could have stored in a field of this width. The window's place and size
// are dropped by a load, so any number does there.
bool fitsWidth(const Read& r, const Entry& s)
{
    if (r.kind == Read::Empty)
        return s.width == Width::Number && s.load != Load::Ignored;
    if (r.kind != Read::Number || !std::isfinite(r.value))
        return false;
    const double v = r.value;
    if (s.load == Load::Ignored)
        return true;
    switch (s.width) {
    case Width::Number: // held as a whole number besides its exact value
        return v > -2147483648.5 && v < 2147483647.5;
    case Width::Short:
        return whole(v) && v >= -32768 && v <= 32767;
    case Width::Long:
        return whole(v) && v >= -2147483648.0 && v <= 2147483647.0;
    case Width::Single:
        return std::fabs(v) <= FLT_MAX;
    }
    return false;
}

// A wall size keeps a typed fraction; a pitch is taken from it exactly or as its whole number.
bool isPitch(double pitch, double wall)
{
    const double rounded = std::nearbyint(wall);
    return pitch == wall || pitch == 2 * wall || pitch == rounded || pitch == 2 * rounded;
}

bool followsRule(const DrawingRecord& r, int k)
{
    const double v = r.item(k).value;
    switch (entry(k).rule) {
    case Rule::Any:
        return true;
    case Rule::Coordinate:
        return std::fabs(v) <= maxCoordinate;
    case Rule::Rgb:
        return whole(v) && v >= 0 && v <= 0xFFFFFF;
    case Rule::WallSize:
        return v >= 5 && v <= 50;
    case Rule::PitchX:
        return isPitch(v, r.item(16).value);
    case Rule::PitchY:
        return isPitch(v, r.item(17).value);
    case Rule::MazeKind:
        return v == MazeType::Regular || v == MazeType::Pipe3d || v == MazeType::Maze3d;
    case Rule::Drawing:
        return v == Mode::Drawing;
    case Rule::Role:
        return v == 0 || v == 1;
    case Rule::RandomSize:
        return v >= 2 && v <= 99;
    }
    return false;
}

} // namespace

std::optional<DrawingRecord> DrawingRecord::read(TextFiles& io, int n)
{
    DrawingRecord r;
    // The record is the whole first line.
    for (int k = 1; k <= itemCount; ++k) {
        const Read item = io.readItem(n);
        if (item.kind == Read::End || item.endsLine != (k == itemCount) || !fitsWidth(item, entry(k)))
            return std::nullopt;
        r.item(k) = {item.kind == Read::Empty ? 0 : item.value, item.kind == Read::Empty};
    }
    for (int k = 1; k <= itemCount; ++k)
        if (!followsRule(r, k))
            return std::nullopt;

    if (!Patterns::readsections(io, n, r.sections))
        return std::nullopt;
    return r;
}
