#include "patterns.h"

#include "form/form.h"
#include "surface/menurows.h"
#include "surface/typedtext.h"

#include <array>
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

// Reads a whole set before anything is written from it.
SetRead readSet(const QString& file, Sections& sections)
{
    TextFiles in;
    if (!in.openInput(1, file))
        return SetRead::Missing;
    return Patterns::readsections(in, 1, sections) ? SetRead::Good : SetRead::Damaged;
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

    FilePrompt prompt = setprompt(save);
    prompt.show();
    prompt.list.setPattern(QLatin1Char('*') + setextension(f.mazetype));
    if (save) {
        // The pen is lifted while the user types.
        f.savedrawoff = f.drawoff;
        f.drawoff = 1;
    } else {
        prompt.preset();
    }

    for (MenuItem* item :
         {&ui.backtomaze,     &ui.importdrawing, &ui.ndrawing,     &ui.sdrawing,           &ui.ldrawing,
          &ui.changewallsize, &ui.choosew,       &ui.selectcolor,  &ui.printwithsolutions, &ui.printnosolutions,
          &ui.backtodrawing,  &ui.newmaze,       &ui.sandf,        &ui.solvemaze,          &ui.srndpatterns,
          &ui.createreg,      &ui.create3d,      &ui.create3dpipe, &ui.savepatterns,       &ui.loadpatterns,
          &ui.quit2})
        item->setVisible(false);
}

FilePrompt Patterns::setprompt(bool save)
{
    Controls& ui = f.ui;
    if (save)
        return {ui.Label8, ui.Text5, ui.File3};
    return {ui.Label9, ui.Text6, ui.File4, &f.patsetname};
}

void Patterns::File3_Click()
{
    setprompt(true).pick();
}

void Patterns::File4_Click()
{
    setprompt(false).pick();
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

// Enter or Esc in a set prompt's box. The menus come back first; Enter then saves or loads.
void Patterns::answersetprompt(bool save, int keycode)
{
    const auto giveBack = [this] {
        givebackmenus();
        givebackstage();
    };
    const auto act = [this, save] { save ? savepatternset() : loadpatternset(); };
    if (!setprompt(save).answer(keycode, giveBack, act))
        return;
    f.promptopen = 0;
    // The pen is back as it was when the prompt opened.
    if (save)
        f.drawoff = f.savedrawoff;
}

void Patterns::Text5_KeyDown(int keycode, int)
{
    answersetprompt(true, keycode);
}

void Patterns::Text6_KeyDown(int keycode, int)
{
    answersetprompt(false, keycode);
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
    for (int d = MoveCode::Left; d <= MoveCode::Down; ++d) {
        TextFiles in;
        in.openInput(1, patternfile(f.mazetype, d));
        for (;;) { // bounded by the pattern file: its end item, or its end
            f.movecode = patternItem(in.readItem(1));
            if (f.movecode == endItem)
                break;
            set += TextFiles::formatRecord({int(f.movecode)});
        }
        set += TextFiles::formatRecord({endItem, sectionEnd});
    }

    switch (f.io.replaceFiles({{file, set}})) {
    case TextFiles::Replaced::CannotCreate:
        f.platform.msgbox(badName);
        return;
    case TextFiles::Replaced::Failed:
        f.platform.msgbox(notWritten);
        return;
    case TextFiles::Replaced::Done:
        break;
    }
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
    // The four files change together or not at all.
    std::vector<TextFiles::FileBytes> patterns;
    for (int d = MoveCode::Left; d <= MoveCode::Down; ++d)
        patterns.push_back({patternfile(f.mazetype, d), patternbytes(sections[size_t(d - 1)])});
    if (f.io.replaceFiles(patterns) != TextFiles::Replaced::Done) {
        f.platform.msgbox(notWritten);
        return;
    }
    f.movecode = endItem;
}
