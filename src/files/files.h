#pragma once

#include "surface/fileprompt.h"

#include <QString>

class Form;
struct DrawingRecord;

// Drawing files: saving and loading a drawing (its ".maze" settings and its ".bmp" picture),
// and importing a bitmap as the drawing.
class Files
{
public:
    explicit Files(Form& form) : f(form) {}
    void connect();

    // "Save Orvendel Drawing"
    void sdrawing_Click();
    void File1_Click();
    void text1_KeyDown(int keycode, int shift);

    // "Load Orvendel Drawing"
    void ldrawing_Click();
    void File2_Click();
    void Text4_KeyDown(int keycode, int shift);

    // "Import Bitmap"
    void importdrawing_Click();
    void File5_Click();
    void Text8_KeyDown(int keycode, int shift);

    // The base name a prompt's text gives: leading blanks dropped, cut before its first "."
    // (namepos then holds that position); the caller adds its own extension.
    QString basename(const QString& text);
    // A name a save may write: also never one of the program's own pictures.
    static bool saveName(const QString& base);

private:
    FilePrompt saveprompt();
    FilePrompt loadprompt();
    FilePrompt importprompt();
    // Enter or Esc in a prompt's box: the stage menus come back, and Enter runs `action` on the
    // typed name.
    void answer(FilePrompt prompt, int keycode, void (Files::*action)(const QString& base));
    void savedrawing(const QString& base);
    void loaddrawing(const QString& base);
    void applydrawing(const DrawingRecord& record);
    void loadticks();
    void importbitmap(const QString& base);

    Form& f;
};
