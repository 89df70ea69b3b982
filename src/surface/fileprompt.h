#pragma once

#include "controls.h"

#include <QString>
#include <functional>

// A file prompt: a label, a name box and a list of files side by side, open exactly while its
// box is shown and enabled. Enter in the box acts on the name and closes the prompt; Esc only
// closes it.
struct FilePrompt
{
    static constexpr int enterKey = 13, escKey = 27;

    Label& label;
    TextBox& box;
    FileList& list;
    // The name last offered or picked here, offered again at the next opening; none for a prompt
    // that does not remember.
    QString* lastName = nullptr;

    // Shows and enables the three controls, the box empty.
    void show();
    // Offers the selected file, else the last name, else the first listed, and remembers it;
    // with nothing listed the box stays empty and the last name as it was.
    void preset();
    // A click on the list: the entry, extension and all, into the box, which takes the focus.
    void pick();
    // Enter: `giveBack`, `act`, then the prompt closes; Esc: `giveBack`, then it closes. Other
    // keys are the box's own. True when the prompt closed.
    bool answer(int keycode, const std::function<void()>& giveBack, const std::function<void()>& act);
    // Empties the box and hides and disables the three.
    void hide();
};
