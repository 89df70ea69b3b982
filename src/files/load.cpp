/*
 * Runs the load command and applies a loaded drawing. loaddrawing opens base.maze on channel 1,
 * decodes base.bmp and reads the DrawingRecord, each failure ending with a message; only then are
 * the pattern section files replaced and, if that succeeds, the picture set and applydrawing run.
 * applydrawing copies the record's items into form fields through the recorditems table and
 * restores the colours, colour roles, underpass ticks and window colour. It then calls loadticks
 * and createmenus so the menus match the new settings.
 */
#include "files.h"

#include "form/form.h"
#include "messages.h"
#include "record.h"
#include "recorditems.h"
#include "surface/bmpfile.h"
#include "surface/typedtext.h"

using namespace recorditems;

void Files::ldrawing_Click()
{
    if (!f.gate())
        return;
    f.app.openPanel();
    FilePrompt prompt = loadprompt();
    prompt.show();
    prompt.preset();
}

void Files::File2_Click()
{
    loadprompt().pick();
}

void Files::Text4_KeyDown(int keycode, int)
{
    answer(loadprompt(), keycode, &Files::loaddrawing);
}

// All or nothing: the settings are read whole and checked and the picture decoded before the
// pattern files, the picture or any setting changes.
void Files::loaddrawing(const QString& base)
{
    // Clears anything left open on channel 1 before it is reused.
    f.io.close(1);
    if (!folderName(base) || !f.io.openInput(1, base + QStringLiteral(".maze"))) {
        f.platform.msgbox(filemessages::noFile);
        return;
    }
    const QImage picture = Bmp::read(base + QStringLiteral(".bmp"));
    if (picture.isNull()) {
        f.io.close(1);
        f.platform.msgbox(filemessages::noBitmap);
        return;
    }
    const std::optional<DrawingRecord> record = DrawingRecord::read(f.io, 1);
    f.io.close(1);
    if (!record) {
        f.platform.msgbox(filemessages::damaged);
        return;
    }
    std::vector<TextFiles::FileBytes> patterns;
    for (int s = 1; s <= DrawingRecord::sectionCount; ++s)
        patterns.push_back({DrawingRecord::sectionFile(s), record->patternBytes(s)});
    // The picture and settings are only touched once the section files are reported replaced.
    if (f.io.replaceFiles(patterns) != TextFiles::Replaced::Done) {
        f.platform.msgbox(filemessages::notLoaded);
        return;
    }
    f.movecode = Patterns::endItem;
    f.surface.setPicture(picture);
    applydrawing(*record);
}

void Files::applydrawing(const DrawingRecord& record)
{
    Controls& ui = f.ui;
    f.patsetname.clear();
    ui.File3.refresh();
    ui.File4.refresh();

    // Numeric entries are always copied; AsRead entries take the value when present and are
    // cleared when empty; entries of any other load kind keep their form value.
    for (int k = 1; k <= DrawingRecord::itemCount; ++k) {
        const Entry& s = entry(k);
        const DrawingRecord::Item& item = record.item(k);
        if (s.load == Load::Numeric || (s.load == Load::AsRead && !item.empty))
            f.*s.field = item.value;
        else if (s.load == Load::AsRead)
            (f.*s.field).clear();
    }
    // Read from their own items and cut to int and short.
    f.startcolor = int(record.item(startColour).value);
    f.notrail = short(record.item(trail).value);
    for (int k = 1; k <= 16; ++k) {
        const DrawingRecord::Item& maze = record.item(firstMaze - 1 + k);
        // An empty item clears that maze slot rather than copying the item's value.
        if (maze.empty)
            f.maze(k).clear();
        else
            f.maze(k) = maze.value;
    }

    // Capture writes 0 when pthick is ticked and 1 otherwise; any other value leaves both
    // unticked.
    const double underpass = record.item(underpassLength).value;
    ui.pthick.setChecked(underpass == 0);
    ui.pthin.setChecked(underpass == 1);

    f.surface.setBackColour(int(record.item(windowColour).value));
    f.laststartcolor = f.startcolor;
    f.lastendcolor = f.endcolor;
    // Taken from the surface after loaddrawing has set the new picture on it.
    f.drawwidth = f.surface.width();
    f.drawheight = f.surface.height();
    // The window keeps no place of its own: it is maximised, whatever the file says.
    f.platform.maximize();
    f.platform.bringToFront();
    for (int k = 1; k <= 16; ++k)
        ui.Check(k).setValue(int(record.item(firstRole - 1 + k).value));

    ui.setCaption(App::drawingCaption(f.mazetype));
    f.last() = f.cell();
    f.nostroke = 1;
    loadticks();
    f.patterns.setrandomcaptions(QString::fromLatin1(TextFiles::formatNumber(f.rndmax.value())));
    f.drawing.createmenus();
}

// The ticks the load sets itself; the drawing loop's next turn brings the others in line.
void Files::loadticks()
{
    Controls& ui = f.ui;
    // Each row ticks one item and unticks its rivals when its condition holds, and may also set
    // patdir.
    const struct
    {
        bool applies;
        MenuItem* ticked;
        std::initializer_list<MenuItem*> unticked;
        int patdir; // -1: left as it is
    } rows[] = {
        {f.automin == 1, &ui.aon, {&ui.aoff}, -1},
        {f.automin != 1, &ui.aoff, {&ui.aon}, -1},
        {f.patuse == 3, &ui.dontusepattern, {&ui.usepattern, &ui.crnd1}, 3},
        {f.patuse == 0 && f.rndpatmode != 5, &ui.usepattern, {&ui.dontusepattern, &ui.crnd1}, 0},
        {f.rndpatmode == 5, &ui.crnd1, {&ui.usepattern, &ui.dontusepattern}, 0},
        {f.playlevel == 0, &ui.playmodeoff, {&ui.easymode, &ui.hardmode}, -1},
        {f.playlevel == 1, &ui.easymode, {&ui.playmodeoff, &ui.hardmode}, -1},
        {f.playlevel == 2, &ui.hardmode, {&ui.playmodeoff, &ui.easymode}, -1},
        {f.rndany == 0, &ui.maxrnd, {&ui.usernd}, -1},
        {f.rndany == 1, &ui.usernd, {&ui.maxrnd}, -1},
        {f.stoptofinish == 1, &ui.stopfinish, {&ui.gofinish}, -1},
        {f.stoptofinish == 0, &ui.gofinish, {&ui.stopfinish}, -1},
    };
    // A later row overrides an earlier one.
    for (const auto& row : rows)
        if (row.applies) {
            // With patuse 3 and rndpatmode 5, rows three and five both apply, so crnd1 ends ticked
            // and patdir ends at 0.
            tickOnly(*row.ticked, row.unticked);
            if (row.patdir >= 0)
                f.patdir = row.patdir;
        }
}
