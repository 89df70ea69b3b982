/*
 * Creates the application, platform and program, shows the window maximised and runs the form's
 * activation; a ProgramEnd thrown from it ends the program normally.
 */
#include "app/program.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Platform platform;
    Program program(platform);

    // Maximised even where no window manager does it for us.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        program.window.setGeometry(screen->availableGeometry());
    program.window.showMaximized();
    // Handles the pending show events before activation starts.
    QCoreApplication::processEvents();

    try {
        program.form.app.Form_Activate();
    } catch (const ProgramEnd&) {
    }
    return 0;
}
