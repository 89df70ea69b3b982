#include "support/harness.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

TEST(MainLoop, BeginLeadsToTheDrawingStage)
{
    Harness h;
    h.begin();
    ASSERT_EQ(h.run(), Harness::Outcome::ScriptDone);
    EXPECT_EQ(h.ui.caption(), QStringLiteral("The Orvendel-(drawing picture for 'Regular mazes')"));
    EXPECT_EQ(contents(QStringLiteral("Left.pt")), QByteArray("1,9999,88\r\n"));
    EXPECT_EQ(contents(QStringLiteral("3dpipedown.pt")), QByteArray("4,9999,88\r\n"));
}

}  // namespace
