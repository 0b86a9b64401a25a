// Opening with the desktop counts as done only when the opener says so, and the share sheet that
// stands in for the system's tells the truth about the folder it tried to show.

#include "core/platform/desktop_opener.h"
#include "core/platform/share_sheet.h"

#include "support/fake_desktop_opener.h"
#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quorin;

namespace {

TEST(DesktopOpener, OnlyAReportedSuccessCountsAsOpened)
{
    test::FakeDesktopOpener opener;
    ASSERT_TRUE(opener.isValid());
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("quorin-backup-20260314-0905.quorin"));
    const struct
    {
        int status;
        bool opened;
    } cases[] = {
        {0, true},
        // xdg-open's own ends: nothing opens it, or the browser it fell back to failed.
        {3, false},
        {4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        opener.exitWith(c.status);
        EXPECT_EQ(test::await(openWithDesktop(QUrl::fromLocalFile(copy))), c.opened);
        EXPECT_EQ(test::await(ShareSheet::platform().share({.text = QStringLiteral("Quorin encrypted backup"),
                                                            .subject = QStringLiteral("quorin-backup-20260314-0905.quorin"),
                                                            .path = copy,
                                                            .mimeType = QStringLiteral("application/octet-stream")})),
                  c.opened);
        // The share sheet shows the folder that holds the file.
        EXPECT_EQ(QUrl(opener.opened().last()).toLocalFile(), dir.path());
    }
}

} // namespace
