#include "patterns.h"

#include "form/form.h"
#include "surface/menurows.h"
#include "surface/typedtext.h"

#include <QSaveFile>
#include <array>
#include <cmath>
#include <vector>

// A pattern set holds the four patterns of one maze kind as sections, left, right, up, down,
// each its codes one a line and then the line 9999,88. The kind is the file's extension.

namespace {

const QString badName = QStringLiteral("Error: bad file name.");
const QString notFound = QStringLiteral("Error: can't find file.");
const QString damaged = QStringLiteral("Error: bad pattern file.");
const QString notWritten = QStringLiteral("Error: can't write file.");

// A set is a name in the working folder, never a path.
QString setFile(const QString& typed, int mazetype)
{
    const QString name = typedName(typed);
    if (!folderName(name))
        return QString();
    return name + Patterns::setextension(mazetype);
}

using Sections = std::array<std::vector<int>, 4>;

enum class SetRead
{
    Good,
    Missing,
    Damaged
};

// Reads a whole set before anything is written from it. The first three sections end at their
// 88 and drop their 9999; the last ends at its 9999, so an 88 there is a code. A set that ends
// before, or holds an item no set is written with, is damaged.
SetRead readSet(const QString& file, Sections& sections)
{
    TextFiles in;
    if (!in.openInput(1, file))
        return SetRead::Missing;
    for (int k = 0; k < 4; ++k) {
        for (;;) { // bounded by the file: every read takes an item or meets its end
            const TextFiles::Read item = in.readItem(1);
            if (item.kind == TextFiles::Read::End)
                return SetRead::Damaged;
            double value = 0; // an empty item reads as 0
            if (item.kind != TextFiles::Read::Empty) {
                value = item.value;
                if (!item.isNumber() || !(std::fabs(value) < 1.0e9) || value != std::floor(value))
                    return SetRead::Damaged;
            }
            const int code = int(value);
            if (k < 3 && code == Patterns::sectionEnd)
                break;
            if (code == Patterns::endItem) {
                if (k < 3)
                    continue;
                break;
            }
            sections[size_t(k)].push_back(code);
        }
    }
    return SetRead::Good;
}

} // namespace

void Patterns::savepatterns_Click()
{
    if (f.gate())
        opensetprompt(true);
}

void Patterns::loadpatterns_Click()
{
    if (f.gate())
        opensetprompt(false);
}

void Patterns::opensetprompt(bool save)
{
    Controls& ui = f.ui;
    f.patfileautoredraw = f.surface.persistent();
    f.surface.setPersistent(false);
    for (MenuItem* item : {&ui.editpatterns, &ui.rightpattern, &ui.uppattern, &ui.downpattern, &ui.resetpattern,
                           &ui.resetpatterns, &ui.makeidentical, &ui.exitpattern, &ui.crpattern})
        item->setVisible(false);
    f.panelwait = 1;
    ui.printfff.setVisible(false);
    f.promptopen = 1;
    f.nrefreshvis = ui.nrefresh.visible() ? -1 : 0;
    ui.nrefresh.setVisible(false);
    ui.rfinish.setVisible(false);

    TextBox& box = save ? ui.Text5 : ui.Text6;
    Label& label = save ? ui.Label8 : ui.Label9;
    FileList& list = save ? ui.File3 : ui.File4;
    for (Control* c : {static_cast<Control*>(&box), static_cast<Control*>(&label), static_cast<Control*>(&list)}) {
        c->setEnabled(true);
        c->setVisible(true);
    }
    box.setText(QString());
    list.setPattern(QLatin1Char('*') + setextension(f.mazetype));
    if (save) {
        // The pen is lifted while the user types.
        f.savedrawoff = f.drawoff;
        f.drawoff = 1;
    } else if (list.count() > 0) {
        // The set last chosen, else the first listed.
        QString text = list.item(list.listIndex());
        if (text.isEmpty())
            text = f.patsetname;
        if (text.isEmpty())
            text = list.item(0);
        box.setText(text);
        f.patsetname = text;
    }

    for (MenuItem* item :
         {&ui.backtomaze,     &ui.importdrawing, &ui.ndrawing,     &ui.sdrawing,           &ui.ldrawing,
          &ui.changewallsize, &ui.choosew,       &ui.selectcolor,  &ui.printwithsolutions, &ui.printnosolutions,
          &ui.backtodrawing,  &ui.newmaze,       &ui.sandf,        &ui.solvemaze,          &ui.srndpatterns,
          &ui.createreg,      &ui.create3d,      &ui.create3dpipe, &ui.savepatterns,       &ui.loadpatterns,
          &ui.quit2})
        item->setVisible(false);
}

void Patterns::File3_Click()
{
    f.ui.Text5.setText(f.ui.File3.item(f.ui.File3.listIndex()));
    f.ui.Text5.setFocus();
}

void Patterns::File4_Click()
{
    f.ui.Text6.setText(f.ui.File4.item(f.ui.File4.listIndex()));
    f.ui.Text6.setFocus();
    f.patsetname = f.ui.Text6.text();
}

// The menus a closing set prompt gives back: the pattern items, and the stage's own items that
// the editor does not hold.
void Patterns::givebackmenus()
{
    Controls& ui = f.ui;
    const int mode = f.mode;
    const bool editing = f.patedit != 0;
    ui.quit2.setVisible(true);
    f.surface.setPersistent(f.patfileautoredraw);
    showRows({
        {{&ui.editpatterns, &ui.rightpattern, &ui.uppattern, &ui.downpattern, &ui.resetpatterns},
         editing || mode <= Mode::Making},
        {{&ui.resetpattern, &ui.makeidentical, &ui.exitpattern, &ui.crpattern}, editing},
        {{&ui.drawingon, &ui.drawingoff, &ui.multdrawing, &ui.sdrawing, &ui.ldrawing, &ui.ndrawing, &ui.importdrawing,
          &ui.choosew, &ui.selectcolor},
         mode == Mode::Drawing},
        {{&ui.newmaze}, !editing},
        {{&ui.nrefresh}, !editing && f.mazepart == 1},
        {{&ui.printwithsolutions, &ui.printnosolutions}, f.printtotal == 0 && !editing},
        {{&ui.backtodrawing, &ui.sandf, &ui.mpdrawing}, mode == Mode::Making},
    });
}

// The panel and the stage items, which the editor keeps while it is open; the stage the editor
// was asked for in counts as the stage.
void Patterns::givebackstage()
{
    Controls& ui = f.ui;
    const int mode = f.mode, patreqmode = f.patreqmode;
    if (f.patedit == 0) {
        f.app.endPanelWait();
        showRows({
            {{&ui.rfinish}, mode < Mode::Solving},
            {{&ui.backtomaze},
             mode == Mode::EndPoints || mode >= Mode::Solving || patreqmode == Mode::EndPoints ||
                 patreqmode == Mode::Solving},
            {{&ui.importdrawing, &ui.ndrawing, &ui.sdrawing, &ui.ldrawing, &ui.changewallsize, &ui.choosew,
              &ui.selectcolor},
             mode == Mode::Drawing || patreqmode == Mode::Drawing},
            {{&ui.createreg, &ui.create3d, &ui.create3dpipe}, true},
            {{&ui.printwithsolutions, &ui.printnosolutions}, f.printtotal == 0},
            {{&ui.backtodrawing}, mode > Mode::Drawing || patreqmode > Mode::Drawing},
            {{&ui.newmaze}, true},
            {{&ui.sandf},
             mode == Mode::Making || mode >= Mode::Solving || patreqmode == Mode::Making ||
                 patreqmode == Mode::Solving},
            {{&ui.solvemaze}, mode == Mode::EndPoints || patreqmode == Mode::EndPoints},
            {{&ui.srndpatterns}, true},
        });
    }
    ui.savepatterns.setVisible(true);
    ui.loadpatterns.setVisible(true);
}

void Patterns::hidesetprompt(bool save)
{
    Controls& ui = f.ui;
    TextBox& box = save ? ui.Text5 : ui.Text6;
    box.setText(QString());
    box.setEnabled(false);
    box.setVisible(false);
    for (Control* c : {save ? static_cast<Control*>(&ui.File3) : static_cast<Control*>(&ui.File4),
                       save ? static_cast<Control*>(&ui.Label8) : static_cast<Control*>(&ui.Label9)}) {
        c->setEnabled(false);
        c->setVisible(false);
    }
    f.promptopen = 0;
    if (save)
        f.drawoff = f.savedrawoff;
}

void Patterns::Text5_KeyDown(int keycode, int)
{
    if (keycode == 13) {
        givebackmenus();
        givebackstage();
        savepatternset();
        hidesetprompt(true);
    } else if (keycode == 27) {
        givebackmenus();
        hidesetprompt(true);
        givebackstage();
    }
}

void Patterns::Text6_KeyDown(int keycode, int)
{
    if (keycode == 13) {
        givebackmenus();
        givebackstage();
        loadpatternset();
        hidesetprompt(false);
    } else if (keycode == 27) {
        givebackmenus();
        hidesetprompt(false);
        givebackstage();
    }
}

void Patterns::savepatternset()
{
    const QString file = setFile(f.ui.Text5.text(), f.mazetype);
    // The edited pattern is ended as far as its last move; the editor replays it.
    if (editorRunning()) {
        endpattern();
        f.mode = Mode::PatternRedraw;
        f.io.close(1);
    }
    if (file.isEmpty()) {
        f.platform.msgbox(badName);
        return;
    }

    QByteArray set;
    const QByteArray endLine = "9999,88\r\n";
    for (int d = MoveCode::Left; d <= MoveCode::Down; ++d) {
        TextFiles in;
        in.openInput(1, patternfile(f.mazetype, d));
        for (;;) { // bounded by the pattern file: its end item, or its end
            f.movecode = patternItem(in.readItem(1));
            if (f.movecode == endItem)
                break;
            set += TextFiles::formatNumber(f.movecode) + "\r\n";
        }
        set += endLine;
    }

    // Written beside the set and renamed over it once complete, so no half set is ever left.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        f.platform.msgbox(badName);
        return;
    }
    out.write(set);
    if (!out.commit())
        f.platform.msgbox(notWritten);
    f.ui.File3.refresh();
    f.ui.File4.refresh();
}

void Patterns::loadpatternset()
{
    const QString file = setFile(f.ui.Text6.text(), f.mazetype);
    if (editorRunning()) {
        endpattern();
        f.mode = Mode::PatternRedraw;
    }
    Sections sections;
    const SetRead read = file.isEmpty() ? SetRead::Missing : readSet(file, sections);
    if (read != SetRead::Good) {
        f.platform.msgbox(read == SetRead::Missing ? notFound : damaged);
        return;
    }

    for (int n = 1; n <= 5; ++n)
        f.io.close(n);
    f.patdir = 0;
    f.movecode = MoveCode::None;
    for (int d = MoveCode::Left; d <= MoveCode::Down; ++d) {
        const int n = d + 1;
        f.io.openOutput(n, patternfile(f.mazetype, d));
        for (int code : sections[size_t(d - 1)])
            f.io.writeRecord(n, {code});
        f.io.writeRecord(n, {endItem, sectionEnd});
        f.io.close(n);
    }
    f.movecode = endItem;
}
