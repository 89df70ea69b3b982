/*
 * Builds the fifty numbered check boxes under their names and keeps the window caption, passing
 * each changed caption on to the attached window.
 */
#include "ui.h"

#include <QWidget>

namespace {
const char* const checkNames[50] = {
    "Check1",  "Check2",  "Check3",  "Check4",  "Check5",  "Check6",  "Check7",  "Check8",  "Check9",  "Check10",
    "Check11", "Check12", "Check13", "Check14", "Check15", "Check16", "Check17", "Check18", "Check19", "Check20",
    "Check21", "Check22", "Check23", "Check24", "Check25", "Check26", "Check27", "Check28", "Check29", "Check30",
    "Check31", "Check32", "Check33", "Check34", "Check35", "Check36", "Check37", "Check38", "Check39", "Check40",
    "Check41", "Check42", "Check43", "Check44", "Check45", "Check46", "Check47", "Check48", "Check49", "Check50",
};
}

Controls::Controls()
{
    for (size_t k = 0; k < checks.size(); ++k)
        checks[k] = std::make_unique<CheckBox>(checkNames[k]);
}

void Controls::setCaption(const QString& caption)
{
    // Setting the same caption again notes no change and leaves the window alone.
    if (caption == windowCaption)
        return;
    windowCaption = caption;
    ControlChanges::note();
    // With no window attached yet the caption is only stored; attachWindow does not apply it
    // afterwards.
    if (window)
        window->setWindowTitle(caption);
}
