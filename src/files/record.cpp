/*
 * Builds a DrawingRecord from the form and writes it out. capture fills numbered items from the
 * recorditems table, the start colour and trail, the window size and place, the sixteen colour
 * roles and maze colours, and the window colour and underpass choice. It then copies each pattern
 * section file into the record's sections. bytes writes the items as one record line followed by
 * every section's pattern bytes.
 */
#include "record.h"

#include "form/form.h"
#include "recorditems.h"

using namespace recorditems;

namespace {

constexpr int twipsPerPixel = 15;

// A Var keeps its empty flag; a plain number is never empty.
DrawingRecord::Item itemOf(const Var& v)
{
    return {v.value(), v.isEmpty()};
}
DrawingRecord::Item itemOf(double v)
{
    return {v, false};
}

TextFiles::Item recordItem(const DrawingRecord::Item& item)
{
    TextFiles::Item out(item.value);
    out.empty = item.empty;
    return out;
}

} // namespace

QString DrawingRecord::sectionFile(int s)
{
    // Regular, 3d, then 3d-pipe; left, right, up, down within a kind.
    constexpr int kinds[] = {0, 2, 1};
    // Section 6 gives kinds[1], kind 2, and direction 2.
    return Patterns::patternfile(kinds[(s - 1) / 4], (s - 1) % 4 + 1);
}

std::optional<DrawingRecord> DrawingRecord::capture(Form& f)
{
    DrawingRecord r;
    for (int k = 1; k <= itemCount; ++k)
        if (const Entry& s = entry(k); s.field)
            r.item(k) = itemOf(f.*s.field);
    r.item(startColour) = itemOf(f.startcolor);
    r.item(trail) = itemOf(f.notrail);
    const Platform::WindowPlace place = f.platform.windowPlace();
    // Place values are scaled by 15 per pixel, so a left of 100 is stored as 1500; items 31 to 37
    // hold width, height, state, left, top, height and width, in that order.
    const double window[] = {
        double(f.surface.width()),          double(f.surface.height()),        double(place.state),
        double(place.left) * twipsPerPixel, double(place.top) * twipsPerPixel, double(place.height) * twipsPerPixel,
        double(place.width) * twipsPerPixel};
    for (int i = 0; i < 7; ++i)
        r.item(31 + i) = itemOf(window[i]);
    for (int k = 1; k <= 16; ++k) {
        r.item(firstRole - 1 + k) = itemOf(f.ui.Check(k).value());
        r.item(firstMaze - 1 + k) = itemOf(f.maze(k));
    }
    r.item(windowColour) = itemOf(f.surface.backColour());
    r.item(underpassLength) = itemOf(f.ui.pthick.checked() ? 0 : 1);

    // A section file that will not open drops the whole record; after a full capture movecode is
    // left at endItem.
    for (int s = 1; s <= sectionCount; ++s) {
        if (!f.io.openInput(1, sectionFile(s)))
            return std::nullopt;
        // The file's end item bounds the copy; a file that ends early ends its section there.
        for (;;) {
            f.movecode = f.patterns.readPatternItem(1);
            if (f.movecode == Patterns::endItem)
                break;
            r.sections[size_t(s - 1)].push_back(f.movecode);
        }
        f.io.close(1);
    }
    return r;
}

QByteArray DrawingRecord::bytes() const
{
    std::vector<TextFiles::Item> line;
    for (const Item& item : items)
        line.push_back(recordItem(item));
    QByteArray out = TextFiles::formatRecord(line);
    for (int s = 1; s <= sectionCount; ++s)
        out += patternBytes(s);
    return out;
}

QByteArray DrawingRecord::patternBytes(int s) const
{
    return Patterns::patternbytes(sections[size_t(s - 1)]);
}
