/*
 * Tests UserFolderPicker and SecureBookmark against a host scripted on the SecureBookmark method
 * channel. The fixture's handler logs each call as "method firstArgument". It answers create with
 * createReply, start with startReply and anything else with an empty success, or it fails every
 * call when failCalls is set. pick asks a FolderDialog for a path and, when one is chosen, has the
 * host create a bookmark. resolve starts the bookmark and stops it again by the returned token. A
 * BookmarkedFolderTarget writes into the path the host reports, and replies of the wrong shape
 * make SecureBookmark throw std::runtime_error.
 */
#include "core/platform/bookmarked_folder_target.h"
#include "core/platform/folder_dialog.h"
#include "core/platform/method_channel.h"
#include "core/platform/secure_bookmark.h"
#include "core/platform/user_folder_picker.h"

#include "support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace quorin;

namespace {

// A FolderDialog that returns answer without showing anything, counting calls and keeping the
// title it was given; an empty answer acts as a cancel.
class ScriptedFolderDialog final : public FolderDialog
{
public:
    std::optional<QString> answer;
    int shown = 0;
    QString title;
    QCoro::Task<std::optional<QString>> askFolderPath(QString asked, QString) override
    {
        ++shown;
        title = asked;
        co_return answer;
    }
};

/// A host that answers from a script and records what it was sent.
class UserFolderPickerTest : public ::testing::Test
{
protected:
    // Opened under SecureBookmark's channel name so the handler installed in SetUp answers the
    // calls made by the code under test.
    MethodChannel channel{SecureBookmark::channelName};
    QStringList sent;
    // create's default reply is a bookmark string, which pick returns as the first field of
    // UserFolder.
    QVariant createReply = QStringLiteral("BOOKMARK");
    // Empty by default; resolve turns an empty start reply into a null target.
    QVariant startReply;
    bool failCalls = false;

    void SetUp() override
    {
        channel.setMethodCallHandler([this](const MethodCall& call, MethodResult result) {
            // Only the first value of the argument map is logged, giving entries such as "create
            // /home/u/Backups" or "stop 7".
            sent << call.method + u' ' + call.arguments.toMap().values().value(0).toString();
            if (failCalls)
                result.error(QStringLiteral("broken"));
            else if (call.method == u"create")
                result.success(createReply);
            else if (call.method == u"start")
                result.success(startReply);
            else
                result.success();
        });
    }
    // Clears the handler so no later call reaches this fixture after it is destroyed.
    void TearDown() override { channel.setMethodCallHandler({}); }
};

TEST_F(UserFolderPickerTest, PickBookmarksTheChosenFolderAndACancelCallsNothing)
{
    ScriptedFolderDialog dialog;
    // With no answer pick gives an empty result and the host is never called.
    EXPECT_FALSE(test::await(UserFolderPicker::pick(dialog, QStringLiteral("QuorinBackups"))));
    EXPECT_TRUE(sent.isEmpty());

    dialog.answer = QStringLiteral("/home/u/Backups");
    EXPECT_EQ(test::await(UserFolderPicker::pick(dialog, QStringLiteral("QuorinBackups"), QStringLiteral("Auto-backup folder"))),
              (UserFolder{QStringLiteral("BOOKMARK"), QStringLiteral("/home/u/Backups")}));
    EXPECT_EQ(sent, QStringList{QStringLiteral("create /home/u/Backups")});
    // The optional third argument is the title handed to the dialog.
    EXPECT_EQ(dialog.title, QStringLiteral("Auto-backup folder"));

    // An invalid create reply and a failing host both make pick give an empty result rather than
    // throw.
    createReply = QVariant();
    EXPECT_FALSE(test::await(UserFolderPicker::pick(dialog, QString())));
    failCalls = true;
    EXPECT_FALSE(test::await(UserFolderPicker::pick(dialog, QString())));
}

TEST_F(UserFolderPickerTest, ResolveOpensOnceToTestAndGivesNullWhenItCannot)
{
    // An empty bookmark is refused before any call reaches the host.
    EXPECT_EQ(test::await(UserFolderPicker::resolve(QString())), nullptr);
    EXPECT_TRUE(sent.isEmpty());
    // startReply is still an empty QVariant, so the start call is made but gives no target.
    EXPECT_EQ(test::await(UserFolderPicker::resolve(QStringLiteral("B"))), nullptr);
    EXPECT_EQ(sent, QStringList{QStringLiteral("start B")});

    sent.clear();
    // A full start reply: a string token, a path and a stale flag. A stale bookmark still yields a
    // target, and the token "7" is what the stop call sends.
    startReply = QVariantMap{{QStringLiteral("token"), QStringLiteral("7")}, {QStringLiteral("path"), QStringLiteral("/x")},
                             {QStringLiteral("stale"), true}};
    const auto target = test::await(UserFolderPicker::resolve(QStringLiteral("B")));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(dynamic_cast<BookmarkedFolderTarget&>(*target).bookmark(), QStringLiteral("B"));
    // resolve opens the bookmark once to test it and stops access at once; the target keeps only
    // the bookmark.
    EXPECT_EQ(sent, (QStringList{QStringLiteral("start B"), QStringLiteral("stop 7")}));

    // With no handler the call fails, and resolve still gives null instead of throwing.
    channel.setMethodCallHandler({});
    EXPECT_EQ(test::await(UserFolderPicker::resolve(QStringLiteral("B"))), nullptr);
}

TEST_F(UserFolderPickerTest, AReplyOfTheWrongShapeIsRaised)
{
    // Each reply breaks the expected shape in one way: not a map, a non-string token, no path, and
    // a non-bool stale flag.
    const QVariant wrong[] = {
        QStringLiteral("text"),
        QVariantMap{{QStringLiteral("token"), 7}, {QStringLiteral("path"), QStringLiteral("/x")}},
        QVariantMap{{QStringLiteral("token"), QStringLiteral("7")}},
        QVariantMap{{QStringLiteral("token"), QStringLiteral("7")}, {QStringLiteral("path"), QStringLiteral("/x")},
                    {QStringLiteral("stale"), QStringLiteral("yes")}},
    };
    for (const QVariant& reply : wrong) {
        startReply = reply;
        EXPECT_THROW(test::await(SecureBookmark::start(QStringLiteral("B"))), std::runtime_error);
    }
    // create has to reply with a string; an int is refused.
    createReply = 5;
    EXPECT_THROW(test::await(SecureBookmark::create(QStringLiteral("/x"))), std::runtime_error);
}

TEST_F(UserFolderPickerTest, WithoutAHeldDescriptorTheTargetUsesTheReportedPath)
{
    QTemporaryDir dir;
    // This reply has no stale key, so that key is optional; the path is a real folder, so the
    // write can land there.
    startReply = QVariantMap{{QStringLiteral("token"), QStringLiteral("3")}, {QStringLiteral("path"), dir.path()}};
    const BookmarkedFolderTarget target(QStringLiteral("B"));
    test::await(target.write(QStringLiteral("a.qrn"), "a"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("a.qrn"))));
    // The write opens its own access and closes it: one start and one stop by the token "3".
    EXPECT_EQ(sent, (QStringList{QStringLiteral("start B"), QStringLiteral("stop 3")}));
}

} // namespace
