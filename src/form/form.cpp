/*
 * Builds the window object around its surface, controls and platform, wires each subsystem to its
 * controls, and saves or pastes working snapshots through the surface. Both snapshot paths share
 * one flag, so only the first failure of either kind shows a message; later failures just return
 * false.
 */
#include "form.h"

#include <QDir>

Form::Form(Surface& s, Controls& c, Platform& p)
    : surface(s), ui(c), platform(p), app(*this), drawing(*this), generator(*this), solver(*this), underpass(*this),
      patterns(*this), palette(*this), files(*this)
{}

void Form::connect()
{
    app.connect();
    drawing.connect();
    generator.connect();
    solver.connect();
    underpass.connect();
    patterns.connect();
    palette.connect();
    files.connect();
}

void Form::reportSnapshotFailure(const QString& text)
{
    // The flag is never cleared, so it lasts for the window's life.
    if (snapshotFailureReported)
        return;
    snapshotFailureReported = true;
    platform.msgbox(text);
}

bool Form::saveSnapshot(const QString& file)
{
    if (surface.saveSnapshot(file))
        return true;
    // Names the file together with the current directory, shown with native separators, since
    // snapshots live in the working directory.
    reportSnapshotFailure(QStringLiteral("Error: can't save the working picture \"%1\" in %2.")
                              .arg(file, QDir::toNativeSeparators(QDir::currentPath())));
    return false;
}

bool Form::pasteSnapshot(const QString& file)
{
    if (surface.pasteSnapshot(file))
        return true;
    reportSnapshotFailure(QStringLiteral("Error: can't read the working picture \"%1\" in %2.")
                              .arg(file, QDir::toNativeSeparators(QDir::currentPath())));
    return false;
}
