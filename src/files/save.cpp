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
    saveprompt().show();
}

void Files::File1_Click()
{
    saveprompt().pick();
}

void Files::text1_KeyDown(int keycode, int)
{
    answer(saveprompt(), keycode, &Files::savedrawing);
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
