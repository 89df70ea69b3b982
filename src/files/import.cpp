#include "files.h"

#include "form/form.h"
#include "surface/typedtext.h"
#include "messages.h"
#include "surface/bmpfile.h"

void Files::importdrawing_Click()
{
    if (!f.gate())
        return;
    Controls& ui = f.ui;
    f.app.openPanel();
    ui.Text8.setEnabled(true);
    ui.Text8.setVisible(true);
    if (ui.File5.count() > 0) {
        QString name = ui.File5.item(ui.File5.listIndex());
        if (name.isEmpty())
            name = ui.File5.item(0);
        ui.Text8.setText(name);
    }
    ui.File5.setEnabled(true);
    ui.File5.setVisible(true);
    ui.Label11.setEnabled(true);
    ui.Label11.setVisible(true);
}

void Files::File5_Click()
{
    f.ui.Text8.setText(f.ui.File5.item(f.ui.File5.listIndex()));
    f.ui.Text8.setFocus();
}

void Files::Text8_KeyDown(int keycode, int)
{
    if (keycode != 13 && keycode != 27)
        return;
    f.app.closePanel();
    if (keycode == 13)
        importbitmap(basename(f.ui.Text8.text()));
    closeimport();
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

void Files::closeimport()
{
    Controls& ui = f.ui;
    ui.File5.setEnabled(false);
    ui.File5.setVisible(false);
    ui.Label11.setEnabled(false);
    ui.Label11.setVisible(false);
    ui.Text8.setText(QString());
    ui.Text8.setEnabled(false);
    ui.Text8.setVisible(false);
}
