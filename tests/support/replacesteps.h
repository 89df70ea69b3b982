#pragma once

#include "harness.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>

// Every file of the working folder with its bytes.
std::map<QString, QByteArray> folder(const Harness& h);

// Runs a command that replaces several files once for each of its writes and renames, that one
// failing: each time the user hears `message` and every file is as it was. Then once with no
// failure. Answers how many steps the command takes.
int failEveryStep(Harness& h, const std::function<void()>& command, const QString& message);
