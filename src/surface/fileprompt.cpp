/*
 * Opens, fills and closes a file prompt by setting the states of its three controls; the box's
 * shown-and-enabled state is what marks the prompt open.
 */
#include "fileprompt.h"

void FilePrompt::show()
{
    box.setEnabled(true);
    box.setVisible(true);
    box.setText(QString());
    label.setEnabled(true);
    label.setVisible(true);
    list.setEnabled(true);
    list.setVisible(true);
}

void FilePrompt::preset()
{
    if (list.count() == 0)
        return;
    QString name = list.item(list.listIndex());
    // An empty name, as when nothing is selected, falls back to the last name, then to the first
    // entry: with a.txt and b.txt listed, nothing selected and no last name, the box gets a.txt.
    if (name.isEmpty() && lastName)
        name = *lastName;
    if (name.isEmpty())
        name = list.item(0);
    box.setText(name);
    if (lastName)
        *lastName = name;
}

void FilePrompt::pick()
{
    box.setText(list.item(list.listIndex()));
    box.setFocus();
    if (lastName)
        *lastName = box.text();
}

bool FilePrompt::answer(int keycode, const std::function<void()>& giveBack, const std::function<void()>& act)
{
    if (keycode != enterKey && keycode != escKey)
        return false;
    // `act` runs before `hide`, so it can still read the name in the box; `hide` empties it.
    giveBack();
    if (keycode == enterKey)
        act();
    hide();
    return true;
}

void FilePrompt::hide()
{
    box.setText(QString());
    box.setEnabled(false);
    box.setVisible(false);
    list.setEnabled(false);
    list.setVisible(false);
    label.setEnabled(false);
    label.setVisible(false);
}
