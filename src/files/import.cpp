/*
 * Runs the import command: the click opens the panel and shows the import prompt, File5 picks a
 * file, and Enter in Text8 passes the base name to importbitmap. A name folderName rejects or an
 * unreadable bitmap only brings a message; a good one replaces the picture, offers all four create
 * items and sets imported, which createmenus reads on later turns.
 */
#include "files.h"

#include "form/form.h"
#include "messages.h"
#include "surface/bmpfile.h"
#include "surface/typedtext.h"

void Files::importdrawing_Click()
{
    if (!f.gate())
        return;
    f.app.openPanel();
    FilePrompt prompt = importprompt();
    prompt.show();
    prompt.preset();
}

void Files::File5_Click()
{
    importprompt().pick();
}

void Files::Text8_KeyDown(int keycode, int)
{
    answer(importprompt(), keycode, &Files::importbitmap);
}

// The picture is checked and decoded whole before it replaces anything.
void Files::importbitmap(const QString& base)
{
    const QImage picture = folderName(base) ? Bmp::read(base + QStringLiteral(".bmp")) : QImage();
    if (picture.isNull()) {
        f.platform.msgbox(filemessages::noBitmap);
        return;
    }
    Controls& ui = f.ui;
    f.surface.setPicture(picture);
    f.drawinit = 1;
    f.platform.maximize();
    for (MenuItem* item : {&ui.create3dpipe, &ui.createreg, &ui.create3d, &ui.changewallsize}) {
        item->setVisible(true);
        item->setEnabled(true);
    }
    f.imported = 1;
}
