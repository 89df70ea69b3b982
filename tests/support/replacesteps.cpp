#include "replacesteps.h"

#include <QDir>
#include <gtest/gtest.h>

// Every file of the working folder with its bytes.
std::map<QString, QByteArray> folder(const Harness& h)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(h.dir()).entryList(QDir::Files | QDir::Hidden))
        files[name] = h.contents(name);
    return files;
}

// Runs a command that replaces several files once for each of its writes and renames, that one
// failing: each time the user hears `message` and every file is as it was. Then once with no
// failure. Answers how many steps the command takes.
int failEveryStep(Harness& h, const std::function<void()>& command, const QString& message)
{
    const std::map<QString, QByteArray> before = folder(h);
    for (int step = 1; step <= 100; ++step) { // far more steps than any command makes
        SCOPED_TRACE(step);
        h.platform.messages.clear();
        h.f.io.failReplaceStep(step);
        command();
        if (h.platform.messages.isEmpty()) {
            h.f.io.failReplaceStep(0);
            return step - 1;
        }
        EXPECT_EQ(h.platform.messages, QStringList{message});
        EXPECT_EQ(folder(h), before);
    }
    h.f.io.failReplaceStep(0);
    return -1;
}
