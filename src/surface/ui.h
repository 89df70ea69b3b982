/*
 * Gathers every named control of the main window as a member under its program name: menu items
 * made from the menu tree, fifty check boxes reached by number, and fixed buttons, text boxes,
 * labels, file lists and timers. Each control is built with its own name as text. The caption is
 * kept here and handed to the window once one is attached.
 */
#pragma once

#include "controls.h"
#include "menutree.h"

#include <QString>
#include <array>
#include <memory>

class QWidget;

// Every named control of the main window, under its name in the program.
struct Controls
{
    Controls();

// Each menu tree entry becomes a MenuItem member named by, and labelled with, its first field; the
// parent, caption and state fields are not used here.
#define ORVENDEL_DECLARE_MENU(name, parent, caption, state) MenuItem name{#name};
    ORVENDEL_MENU_TREE(ORVENDEL_DECLARE_MENU)
#undef ORVENDEL_DECLARE_MENU

    // Check1..Check50, by number.
    CheckBox& Check(int k)
    {
        // Numbers start at 1, so Check(1) is checks[0].
        return *checks[size_t(k - 1)];
    }
    const CheckBox& Check(int k) const
    {
        return *checks[size_t(k - 1)];
    }

    Button Command1{"Command1"}, Command2{"Command2"}, Command3{"Command3"}, Command7{"Command7"};
    TextBox text1{"text1"}, Text2{"Text2"}, Text3{"Text3"}, Text4{"Text4"}, Text5{"Text5"}, Text6{"Text6"},
        Text7{"Text7"}, Text8{"Text8"};
    Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"}, Label5{"Label5"}, Label6{"Label6"},
        Label7{"Label7"}, Label8{"Label8"}, Label9{"Label9"}, Label10{"Label10"}, Label11{"Label11"};
    FileList File1{"File1"}, File2{"File2"}, File3{"File3"}, File4{"File4"}, File5{"File5"};
    Timer Timer1{"Timer1"}, Timer2{"Timer2"};

    // The window's caption.
    QString caption() const
    {
        return windowCaption;
    }
    void setCaption(const QString& caption);
    void attachWindow(QWidget* w)
    {
        window = w;
    }

private:
    std::array<std::unique_ptr<CheckBox>, 50> checks;
    QString windowCaption;
    QWidget* window = nullptr;
};
