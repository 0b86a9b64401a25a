/*
 * Runs bookmark creation, start and stop through a MethodChannel whose handler records every call
 * and then passes it to the real SecureBookmarkHandler. SecureBookmark, UserFolderPicker and
 * BookmarkedFolderTarget are driven from above and must reach the host only through those calls. A
 * "start" hands out a path, a token and a stale flag, and its token is given back with "stop".
 * Leaks are measured as the change in the global HeldFolders count against a baseline taken in
 * SetUp. The afterStart hook lets a test change the file system between a start and the operation
 * that follows it.
 */
#include "secure_bookmark_handler.h"

#include "core/platform/bookmarked_folder_target.h"
#include "core/platform/held_folder.h"
#include "core/platform/platform_exception.h"
#include "core/platform/secure_bookmark.h"
#include "core/platform/user_folder_picker.h"
#include "core/storage/file_system_exception.h"

#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace quorin;
using namespace quorin::host;

namespace {

struct Sent
{
    // The method name and its arguments as a map; arguments that are not a map are kept as an
    // empty map.
    QString method;
    QVariantMap arguments;
};

/// The real handler behind a recorder of every call and of the tokens handed out.
class SecureBookmarkHandlerTest : public ::testing::Test
{
protected:
    MethodChannel channel{SecureBookmark::channelName};
    QTemporaryDir dir;
    QList<Sent> sent;
    /// Runs once right after the host has handled a "start".
    std::function<void()> afterStart;

    // HeldFolders counts across the whole process, so each test compares against this baseline
    // rather than zero.
    int heldBefore = 0;
    /// Folders this test still holds.
    int held() const { return HeldFolders::count() - heldBefore; }

    void SetUp() override
    {
        heldBefore = HeldFolders::count();
        channel.setMethodCallHandler([this](const MethodCall& call, MethodResult result) {
            // The call is recorded before it is handled, so calls that fail or are refused still
            // show in sent.
            sent.append({call.method, call.arguments.toMap()});
            SecureBookmarkHandler::handle(call, std::move(result));
            // std::exchange clears the hook before it runs, so it fires after the first start only
            // and never again, even if it starts another access itself.
            if (call.method == u"start" && afterStart)
                std::exchange(afterStart, {})();
        });
    }
    void TearDown() override { channel.setMethodCallHandler({}); }

    QString path(const QString& name) const { return dir.filePath(name); }
    QString makeFolder(const QString& name) const
    {
        QDir(dir.path()).mkpath(name);
        return path(name);
    }
    QVariant call(const QString& method, const QVariant& arguments = {})
    {
        return test::await(channel.invokeMethod(method, arguments));
    }
    QStringList methods() const
    {
        QStringList out;
        for (const auto& s : sent)
            out << s.method;
        return out;
    }
    static QByteArray readAll(const QString& p)
    {
        QFile f(p);
        // Stands in for a file that cannot be opened, so comparisons fail with a visible value
        // instead of an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(SecureBookmarkHandlerTest, BookmarkIsBase64OfTheCanonicalPathAndIdentity)
{
    const QString folder = makeFolder(QStringLiteral("a"));
    QFile::link(folder, path("link"));
    // The path goes through a symlink and back up with "..", yet the bookmark must hold the
    // resolved canonical path of the folder.
    const auto bookmark = test::await(SecureBookmark::create(path("link/../a")));
    ASSERT_TRUE(bookmark);
    const QByteArray json = QByteArray::fromBase64(bookmark->toLatin1());
    // The path appears as its encodeName bytes, between the version and the device number, with
    // the inode number after them.
    EXPECT_TRUE(json.startsWith("{\"v\":1,\"path\":\"" + QFile::encodeName(QDir(folder).canonicalPath()) + "\",\"dev\":"))
        << json.toStdString();
    EXPECT_TRUE(json.contains(",\"ino\":"));
    // The bookmark is one unbroken base64 line.
    EXPECT_FALSE(bookmark->contains(u'\n'));

    const auto scope = test::await(SecureBookmark::start(*bookmark));
    ASSERT_TRUE(scope);
    EXPECT_EQ(scope->path, QDir(folder).canonicalPath());
    EXPECT_EQ(sent.last().method, QStringLiteral("start"));
    test::await(scope->release());
}

TEST_F(SecureBookmarkHandlerTest, StartReportsStaleForAFolderRenamedAwayAndReplaced)
{
    const QString folder = makeFolder(QStringLiteral("backups"));
    // The bookmark records the folder's identity as well as its path.
    const QString bookmark = *test::await(SecureBookmark::create(folder));
    const auto fresh = test::await(SecureBookmark::start(bookmark));
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(sent.isEmpty());
    test::await(fresh->release());

    // After the rename, a new folder holds the old path but has a different identity.
    ASSERT_TRUE(QDir(dir.path()).rename(QStringLiteral("backups"), QStringLiteral("moved")));
    makeFolder(QStringLiteral("backups"));
    const QVariantMap reply = call(QStringLiteral("start"), QVariantMap{{QStringLiteral("bookmark"), bookmark}}).toMap();
    // A stale start still succeeds: it must give a real bool, the original path and a token that
    // has to be stopped, as the held count shows.
    EXPECT_EQ(reply.value(QStringLiteral("stale")).typeId(), QMetaType::Bool);
    EXPECT_TRUE(reply.value(QStringLiteral("stale")).toBool());
    EXPECT_EQ(reply.value(QStringLiteral("path")).toString(), QDir(folder).canonicalPath());
    call(QStringLiteral("stop"), QVariantMap{{QStringLiteral("token"), reply.value(QStringLiteral("token"))}});
    EXPECT_EQ(held(), 0);
}

TEST_F(SecureBookmarkHandlerTest, StartGivesNullWhenTheFolderIsGoneOrNotAFolder)
{
    const QString folder = makeFolder(QStringLiteral("gone"));
    const QString bookmark = *test::await(SecureBookmark::create(folder));

    ASSERT_TRUE(QDir(folder).removeRecursively());
    // A removed folder makes start fail and makes resolve give a null target.
    EXPECT_FALSE(test::await(SecureBookmark::start(bookmark)));
    EXPECT_EQ(test::await(UserFolderPicker::resolve(bookmark)), nullptr);

    QFile file(folder); // a file in its place
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(test::await(SecureBookmark::start(bookmark)));

    ASSERT_TRUE(QFile::remove(folder)); // a link in its place
    const QString elsewhere = makeFolder(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QFile::link(elsewhere, folder));
    // A symlink to a real folder is refused as well, so start does not follow a link put at the
    // bookmarked path.
    EXPECT_FALSE(test::await(SecureBookmark::start(bookmark)));
    EXPECT_EQ(held(), 0);
}

TEST_F(SecureBookmarkHandlerTest, BadArgumentsReplyNullAndOtherMethodsAreNotImplemented)
{
    const QString folder = makeFolder(QStringLiteral("f"));
    QFile plain(path("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString good = *test::await(SecureBookmark::create(folder));
    // A line break after the eighth character must be refused, so only the unbroken form is
    // accepted.
    const QString wrapped = good.left(8) + u'\n' + good.mid(8);
    const QString notJson = QString::fromLatin1(QByteArray("[1,2]").toBase64());
    // A valid bookmark whose version field is rewritten to 2 and encoded again.
    const QString wrongVersion = QString::fromLatin1(
        QByteArray::fromBase64(good.toLatin1()).replace("\"v\":1", "\"v\":2").toBase64());

    // Each case below must reply null rather than raise an error: missing or mistyped arguments,
    // paths that are missing or not folders, malformed or wrong-version bookmarks, and a stop for
    // a token never handed out.
    const struct { const char* method; QVariant arguments; } cases[] = {
        {"create", {}},
        {"create", QVariantMap{{QStringLiteral("path"), 5}}},
        {"create", QVariantMap{{QStringLiteral("path"), path("missing")}}},
        {"create", QVariantMap{{QStringLiteral("path"), path("plain.txt")}}},
        {"create", QStringLiteral("/tmp")},
        {"start", {}},
        {"start", QVariantMap{{QStringLiteral("bookmark"), QStringLiteral("not base64!")}}},
        {"start", QVariantMap{{QStringLiteral("bookmark"), wrapped}}},
        {"start", QVariantMap{{QStringLiteral("bookmark"), notJson}}},
        {"start", QVariantMap{{QStringLiteral("bookmark"), wrongVersion}}},
        {"start", QVariantMap{{QStringLiteral("bookmark"), QByteArray("e30=")}}},
        {"stop", {}},
        {"stop", QVariantMap{{QStringLiteral("token"), QStringLiteral("999999")}}},
    };
    for (const auto& c : cases) {
        const QVariant reply = call(QString::fromLatin1(c.method), c.arguments);
        EXPECT_TRUE(reply.isNull()) << c.method << " " << c.arguments.toString().toStdString();
    }
    // None of the refused calls may leave an access held.
    EXPECT_EQ(held(), 0);
    // As with other handlers, method names match only in their exact case.
    for (const char* method : {"Start", "CREATE", "list", ""})
        EXPECT_THROW(call(QString::fromLatin1(method)), MissingPluginException) << method;
}

TEST_F(SecureBookmarkHandlerTest, TokensCountUpOnlyForAccessesHandedOutAndStopEndsOne)
{
    const QString a = *test::await(SecureBookmark::create(makeFolder(QStringLiteral("a"))));
    const QString gone = *test::await(SecureBookmark::create(makeFolder(QStringLiteral("b"))));
    QDir(path("b")).removeRecursively();

    const auto first = test::await(SecureBookmark::start(a));
    // A refused start must not use up a token, so the next one is exactly one above the first.
    EXPECT_FALSE(test::await(SecureBookmark::start(gone))); // refused: uses no number
    const auto second = test::await(SecureBookmark::start(a));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->token.toLongLong(), first->token.toLongLong() + 1);
    EXPECT_EQ(held(), 2);

    test::await(first->release());
    EXPECT_EQ(held(), 1);
    EXPECT_TRUE(HeldFolders::find(second->token));
    // Releasing a token a second time leaves the other access held.
    test::await(first->release()); // already stopped: nothing changes
    EXPECT_EQ(held(), 1);
    test::await(second->release());
    EXPECT_EQ(held(), 0);
}

TEST_F(SecureBookmarkHandlerTest, WriteThroughAFolderThatNoLongerOpensFailsWritesNothingSendsNoStop)
{
    const QString folder = makeFolder(QStringLiteral("target"));
    const auto target = test::await(UserFolderPicker::resolve(*test::await(SecureBookmark::create(folder))));
    ASSERT_TRUE(target);
    // The target is resolved while the folder exists and is removed only afterwards, so the
    // failure comes from the start that the write itself sends.
    QDir(folder).removeRecursively();
    sent.clear();

    try {
        test::await(target->write(QStringLiteral("b.qrn"), "bytes"));
        FAIL() << "expected a failure";
    } catch (const FileSystemException& e) {
        // Expects the folder-access message with no path, and a start with no stop, since no token
        // was handed out.
        EXPECT_EQ(e.message(), QStringLiteral("폴더에 접근할 수 없습니다"));
        EXPECT_TRUE(e.path().isEmpty());
    }
    EXPECT_EQ(methods(), QStringList{QStringLiteral("start")});
    // The failed write must not bring the removed folder back.
    EXPECT_FALSE(QFile::exists(folder));
}

TEST_F(SecureBookmarkHandlerTest, AFailingWriteStillStopsWithItsToken)
{
    const QString folder = makeFolder(QStringLiteral("target"));
    // A folder already has the name the file should take, so the write fails after access was
    // granted.
    makeFolder(QStringLiteral("target/taken")); // a folder where the file should go
    const BookmarkedFolderTarget target(*test::await(SecureBookmark::create(folder)));
    sent.clear();

    EXPECT_THROW(test::await(target.write(QStringLiteral("taken"), "bytes")), FileSystemException);
    // The failed write must still send stop with the token its start was given.
    ASSERT_EQ(methods(), (QStringList{QStringLiteral("start"), QStringLiteral("stop")}));
    EXPECT_FALSE(sent[1].arguments.value(QStringLiteral("token")).toString().isEmpty());
    EXPECT_EQ(held(), 0);
    // Hidden and system entries are listed too, so no leftover temporary file can escape the
    // check.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

TEST_F(SecureBookmarkHandlerTest, ListSkipsSubFoldersAndLinksAndWritesReplace)
{
    const QString folder = makeFolder(QStringLiteral("t"));
    const BookmarkedFolderTarget target(*test::await(SecureBookmark::create(folder)));
    test::await(target.write(QStringLiteral("one.qrn"), "1"));
    // The second write replaces the first, so the file must read "2".
    test::await(target.write(QStringLiteral("one.qrn"), "2"));
    makeFolder(QStringLiteral("t/sub"));
    QFile::link(path("t/one.qrn"), path("t/link.qrn"));

    // list returns only plain files: the sub folder and the symlink to one.qrn are both left out.
    const auto files = test::await(target.list());
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].name, QStringLiteral("one.qrn"));
    EXPECT_EQ(readAll(path("t/one.qrn")), "2");
    test::await(target.deleteFile(files[0]));
    EXPECT_FALSE(QFile::exists(path("t/one.qrn")));
    // Writing, listing and deleting each release their access, so nothing is held afterwards.
    EXPECT_EQ(held(), 0);
}

TEST_F(SecureBookmarkHandlerTest, TwoOperationsAtOnceHoldTwoTokens)
{
    const QString folder = makeFolder(QStringLiteral("t"));
    const BookmarkedFolderTarget target(*test::await(SecureBookmark::create(folder)));
    sent.clear();

    // Both 1 MiB writes (1 << 20 bytes) are started before either is awaited, so their accesses
    // overlap.
    auto a = target.write(QStringLiteral("a.qrn"), QByteArray(1 << 20, 'a'));
    auto b = target.write(QStringLiteral("b.qrn"), QByteArray(1 << 20, 'b'));
    test::await(std::move(a));
    test::await(std::move(b));

    QStringList started;
    QStringList stopped;
    // sent holds only start and stop calls here, so whatever is not a stop counts as a start.
    for (const auto& s : sent)
        (s.method == u"stop" ? stopped : started) << s.arguments.value(QStringLiteral("token")).toString();
    EXPECT_EQ(started.size(), 2);
    ASSERT_EQ(stopped.size(), 2);
    // The two stops must carry different tokens, one for each overlapping access.
    EXPECT_NE(stopped[0], stopped[1]);
    EXPECT_EQ(readAll(path("t/a.qrn")), QByteArray(1 << 20, 'a'));
    EXPECT_EQ(readAll(path("t/b.qrn")), QByteArray(1 << 20, 'b'));
    EXPECT_EQ(held(), 0);
}

TEST_F(SecureBookmarkHandlerTest, AFolderSwappedForALinkAfterStartIsNotFollowed)
{
    const QString folder = makeFolder(QStringLiteral("t"));
    const QString other = makeFolder(QStringLiteral("other"));
    const BookmarkedFolderTarget target(*test::await(SecureBookmark::create(folder)));

    // Between "start" and the write, the folder moves away and a link to another takes its name.
    afterStart = [&] {
        ASSERT_TRUE(QDir(dir.path()).rename(QStringLiteral("t"), QStringLiteral("moved")));
        ASSERT_TRUE(QFile::link(other, folder));
    };
    test::await(target.write(QStringLiteral("x.qrn"), "x"));
    // The file lands in the renamed folder and not in the one the link points to, so the write
    // follows the folder that start opened, not the path.
    EXPECT_EQ(readAll(path("moved/x.qrn")), "x");
    EXPECT_FALSE(QFile::exists(path("other/x.qrn")));
    EXPECT_EQ(held(), 0);
}

} // namespace
