#include "files.h"

#include "form/form.h"
#include "messages.h"
#include "record.h"

void Files::sdrawing_Click()
{
    if (!f.gate())
        return;
    Controls& ui = f.ui;
    f.finishfound = 0;
    // The end-point option as its ticks show it; with several ticked the last one counts.
    MenuItem* const options[] = {&ui.userplace, &ui.largestsolution, &ui.includeunderpasses, &ui.mostunderpasses};
    for (int k = 0; k <= 3; ++k)
        if (options[k]->checked() && f.endpointmode != k)
            f.endpointmode = k;
    f.app.openPanel();
    ui.Label2.setEnabled(true);
    ui.Label2.setVisible(true);
    ui.text1.setEnabled(true);
    ui.text1.setVisible(true);
    ui.text1.setText(QString());
    ui.File1.setEnabled(true);
    ui.File1.setVisible(true);
}

void Files::File1_Click()
{
    f.ui.text1.setText(f.ui.File1.item(f.ui.File1.listIndex()));
    f.ui.text1.setFocus();
}

void Files::text1_KeyDown(int keycode, int)
{
    if (keycode != 13 && keycode != 27)
        return;
    f.app.closePanel();
    if (keycode == 13)
        savedrawing(basename(f.ui.text1.text()));
    closesave();
}

// The two files are replaced together: a failure at any step leaves the old pair, or no pair, as
// it was, and is told.
void Files::savedrawing(const QString& base)
{
    f.io.close(1);
    if (!saveName(base)) {
        f.platform.msgbox(filemessages::badName);
        return;
    }
    const std::optional<DrawingRecord> record = DrawingRecord::capture(f);
    const QByteArray picture = f.surface.snapshotBytes();
    TextFiles::Replaced saved = TextFiles::Replaced::Failed;
    if (record && !picture.isEmpty())
        saved = f.io.replaceFiles(
            {{base + QStringLiteral(".maze"), record->bytes()}, {base + QStringLiteral(".bmp"), picture}});
    switch (saved) {
    case TextFiles::Replaced::CannotCreate:
        f.platform.msgbox(filemessages::badName);
        return;
    case TextFiles::Replaced::Failed:
        f.platform.msgbox(filemessages::notSaved);
        break;
    case TextFiles::Replaced::Done:
        f.ui.File1.refresh();
        f.ui.File2.refresh();
        break;
    }
    f.surface.cls();
}

void Files::closesave()
{
    Controls& ui = f.ui;
    ui.text1.setText(QString());
    ui.text1.setEnabled(false);
    ui.text1.setVisible(false);
    ui.File1.setEnabled(false);
    ui.File1.setVisible(false);
    ui.Label2.setEnabled(false);
    ui.Label2.setVisible(false);
}
