/*
 * Connects the save, load and import commands, each made of a menu item, a File button and a key
 * handler on its text box, and builds the prompt each uses from its label, box and button; only
 * the load prompt also carries drawingname. answer hands each key to the prompt together with a
 * panel-closing step and, for a typed name, the command's action applied to the base name.
 */
#include "files.h"

#include "form/form.h"
#include "surface/typedtext.h"

void Files::connect()
{
    Controls& ui = f.ui;
    ui.sdrawing.onClick([this] { sdrawing_Click(); });
    ui.File1.onClick([this] { File1_Click(); });
    ui.text1.onKeyDown([this](int keycode, int shift) { text1_KeyDown(keycode, shift); });
    ui.ldrawing.onClick([this] { ldrawing_Click(); });
    ui.File2.onClick([this] { File2_Click(); });
    ui.Text4.onKeyDown([this](int keycode, int shift) { Text4_KeyDown(keycode, shift); });
    ui.importdrawing.onClick([this] { importdrawing_Click(); });
    ui.File5.onClick([this] { File5_Click(); });
    ui.Text8.onKeyDown([this](int keycode, int shift) { Text8_KeyDown(keycode, shift); });
}

FilePrompt Files::saveprompt()
{
    return {f.ui.Label2, f.ui.text1, f.ui.File1};
}

FilePrompt Files::loadprompt()
{
    return {f.ui.Label3, f.ui.Text4, f.ui.File2, &f.drawingname};
}

FilePrompt Files::importprompt()
{
    return {f.ui.Label11, f.ui.Text8, f.ui.File5};
}

void Files::answer(FilePrompt prompt, int keycode, void (Files::*action)(const QString& base))
{
    prompt.answer(
        keycode, [this] { f.app.closePanel(); }, [&] { (this->*action)(basename(prompt.box.text())); });
}

QString Files::basename(const QString& text)
{
    const QString base = typedName(text);
    // A base of "plan" gives namepos 5.
    f.namepos = int(base.size()) + 1;
    return base;
}

bool Files::saveName(const QString& base)
{
    // Pictures the program writes or shows itself: a drawing saved under one of these names
    // would be overwritten or shown as a slide.
    static const QStringList ownPictures = [] {
        QStringList names{QStringLiteral("title"),    QStringLiteral("credit1"),   QStringLiteral("credit2"),
                          QStringLiteral("drawing1"), QStringLiteral("drawing1b"), QStringLiteral("drawing2"),
                          QStringLiteral("drawing3"), QStringLiteral("drawing4")};
        // Eight fixed names plus example1 to example11 make nineteen, compared ignoring case, so
        // "Title" is refused too; folderName must accept the name as well.
        for (int n = 1; n <= 11; ++n)
            names << QStringLiteral("example%1").arg(n);
        return names;
    }();
    return folderName(base) && !ownPictures.contains(base, Qt::CaseInsensitive);
}
