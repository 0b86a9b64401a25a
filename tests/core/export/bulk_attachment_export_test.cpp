/*
 * Tests for naming exported files and for bulk-exporting attachments into a user folder.
 * AttachmentExportNamer is tested on its own for sanitising, byte-limited truncation and numbering
 * of names that collide with taken ones. BulkAttachmentExport::run is tested against a real
 * directory target and two fake targets. A run takes the attachments, a loader that returns bytes
 * by id or nothing, an optional progress callback and a target whose listing supplies the names
 * already present. It returns the exported and failed names, or throws when the folder refuses new
 * files.
 */
#include "core/export/attachment_export_namer.h"
#include "core/export/bulk_attachment_export.h"
#include "core/platform/bookmarked_folder_target.h"
#include "core/platform/directory_folder_target.h"
#include "core/storage/file_system_exception.h"

#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quorin;

namespace {

// Builds an attachment from only the fields export naming and loading use; everything else is
// default.
Attachment attachment(QString id, QString fileName, QString ext = {})
{
    Attachment a;
    a.id = std::move(id);
    a.fileName = std::move(fileName);
    a.ext = std::move(ext);
    return a;
}

void writeExportFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray readExportFile(const QString& path)
{
    QFile file(path);
    // The "<missing>" marker makes an absent file fail a content comparison instead of comparing
    // equal to empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

/// Bytes by id; an id missing here is an attachment whose file is gone.
BulkAttachmentExport::Loader loaderOf(QHash<QString, QByteArray> files)
{
    // The hash is moved into the lambda, so the loader owns its data for as long as the run holds
    // it.
    return [files = std::move(files)](QString id) -> QCoro::Task<std::optional<QByteArray>> {
        if (!files.contains(id))
            co_return std::nullopt;
        co_return files.value(id);
    };
}

/// A folder whose listing fails, and whose writes fail for one name.
class FailingTarget final : public UserFolderTarget
{
public:
    explicit FailingTarget(QString path) : inner_(std::move(path)) {}
    QCoro::Task<QList<UserFolderFile>> list() const override
    {
        // The co_return below makes this a coroutine, so the exception reaches the caller when the
        // task is awaited, not when list() is called.
        throw FileSystemException(QStringLiteral("Cannot list folder"), inner_.path(), EIO);
        co_return {};
    }
    QCoro::Task<void> write(QString name, QByteArray bytes, FolderWriteMode mode) const override
    {
        if (name == u"broken.txt")
            throw FileSystemException(QStringLiteral("Cannot write file"), name, ENOSPC);
        co_await inner_.write(name, bytes, mode);
    }
    QCoro::Task<void> deleteFile(UserFolderFile file) const override { co_await inner_.deleteFile(file); }

private:
    DirectoryFolderTarget inner_;
};

/// A folder that takes no new file, for the reason given.
class RefusingTarget final : public UserFolderTarget
{
public:
    RefusingTarget(QString message, int error) : message_(std::move(message)), error_(error) {}
    QCoro::Task<QList<UserFolderFile>> list() const override { co_return {}; }
    QCoro::Task<void> write(QString name, QByteArray, FolderWriteMode) const override
    {
        // mutable lets the const write override count the attempts the test checks afterwards.
        ++writes;
        throw FileSystemException(message_, name, error_);
        co_return;
    }
    QCoro::Task<void> deleteFile(UserFolderFile) const override { co_return; }

    mutable int writes = 0;

private:
    QString message_;
    int error_;
};

} // namespace

// Path separators, Windows-reserved characters and control characters become underscores. Leading
// and trailing spaces and dots are trimmed, so a name of only dots and spaces becomes empty.
// Reserved device names get a leading underscore whatever their case or extension. COM0 and
// "auxiliary" are not reserved, and a leading dot as in ".profile" is kept.
TEST(AttachmentExportNamer, SanitizesNames)
{
    struct Case
    {
        QString in;
        QString out;
    };
    const Case cases[] = {
        {QStringLiteral("a/b.pdf"), QStringLiteral("a_b.pdf")},
        {QStringLiteral("x\\y:z*?\"<>|.txt"), QStringLiteral("x_y_z______.txt")},
        {QStringLiteral("tab\there\x01.txt"), QStringLiteral("tab_here_.txt")},
        {QStringLiteral("  report . . "), QStringLiteral("report")},
        {QStringLiteral(". . ."), QString()},
        {QStringLiteral(".."), QString()},
        {QStringLiteral("aux"), QStringLiteral("_aux")},
        {QStringLiteral("con.txt"), QStringLiteral("_con.txt")},
        {QStringLiteral("Lpt1"), QStringLiteral("_Lpt1")},
        {QStringLiteral("COM9.log"), QStringLiteral("_COM9.log")},
        {QStringLiteral("COM0.log"), QStringLiteral("COM0.log")},
        {QStringLiteral("auxiliary.txt"), QStringLiteral("auxiliary.txt")},
        {QStringLiteral(".profile"), QStringLiteral(".profile")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttachmentExportNamer::sanitize(c.in), c.out) << c.in.toStdString();
}

// Names are cut to at most 200 UTF-8 bytes, keeping the extension. U+AC00 takes 3 bytes: 65 of
// them plus ".pdf" make 195 + 4 = 199 bytes, and a 66th would make 202.
TEST(AttachmentExportNamer, TruncatesByUtf8BytesAtCodePoints)
{
    const QString korean = QString(300, QChar(0xAC00)) + QStringLiteral(".pdf");
    const QString cut = AttachmentExportNamer::truncate(korean);
    EXPECT_EQ(cut, QString(65, QChar(0xAC00)) + QStringLiteral(".pdf"));
    EXPECT_EQ(cut.toUtf8().size(), 199);

    // A last dot that starts a part longer than 12 characters is no extension.
    const QString longTail = QString(190, u'a') + QStringLiteral(".abcdefghijklmnop");
    // The 17-character tail is too long to be an extension, so the name is cut as a whole. The 200
    // ASCII characters kept are exactly 200 bytes.
    EXPECT_EQ(AttachmentExportNamer::truncate(longTail), longTail.left(200));

    // Four-byte code points are never split: 50 of them are exactly 200 bytes, 51 are cut to 50.
    const QString emoji = QStringLiteral("😀");
    // Although named fifty, it holds 51 emoji. Each is 4 UTF-8 bytes and 2 UTF-16 units, so 204
    // bytes are cut to 200, which is 100 QChars.
    QString fifty;
    for (int i = 0; i < 51; ++i)
        fifty += emoji;
    const QString kept = AttachmentExportNamer::truncate(fifty);
    EXPECT_EQ(kept.toUtf8().size(), 200);
    EXPECT_EQ(kept.size(), 100);
    EXPECT_EQ(AttachmentExportNamer::truncate(QStringLiteral("short.txt")), QStringLiteral("short.txt"));
}

// Taken names compare without regard to case and after Unicode normalisation. Each name nameFor
// returns becomes taken, so the same input numbers up: "photo (2).jpg", then "photo (3).jpg".
// Numbers go before the extension, but a name starting with a dot has none. A name that sanitises
// to empty becomes "attachment-" plus the id up to its first hyphen, with the sanitised extension
// argument appended if there is one.
TEST(AttachmentExportNamer, NumbersNamesTakenUnderCaseAndNormalisation)
{
    AttachmentExportNamer namer;
    namer.markTaken(QStringLiteral("Photo.JPG"));
    EXPECT_EQ(namer.nameFor(QStringLiteral("jpg"), QStringLiteral("photo.jpg"), QStringLiteral("1")), QStringLiteral("photo (2).jpg"));
    EXPECT_EQ(namer.nameFor(QStringLiteral("jpg"), QStringLiteral("photo.jpg"), QStringLiteral("2")), QStringLiteral("photo (3).jpg"));
    EXPECT_EQ(namer.nameFor({}, QStringLiteral("a/b.pdf"), QStringLiteral("3")), QStringLiteral("a_b.pdf"));
    EXPECT_EQ(namer.nameFor({}, QStringLiteral("a_b.pdf"), QStringLiteral("4")), QStringLiteral("a_b (2).pdf"));
    EXPECT_EQ(namer.nameFor({}, QStringLiteral(".profile"), QStringLiteral("5")), QStringLiteral(".profile"));
    EXPECT_EQ(namer.nameFor({}, QStringLiteral(".profile"), QStringLiteral("6")), QStringLiteral(".profile (2)"));
    // é as one code point and as e with a combining accent are the same name.
    EXPECT_EQ(namer.nameFor({}, QStringLiteral("caf\u00e9.txt"), QStringLiteral("7")), QStringLiteral("caf\u00e9.txt"));
    EXPECT_EQ(namer.nameFor({}, QStringLiteral("CAFE\u0301.txt"), QStringLiteral("8")), QStringLiteral("CAFE\u0301 (2).txt"));
    // Sanitised to nothing: named after the id.
    EXPECT_EQ(namer.nameFor(QStringLiteral("pdf"), QString(), QStringLiteral("0f3c9a12-77aa-4bcd")),
              QStringLiteral("attachment-0f3c9a12.pdf"));
    EXPECT_EQ(namer.nameFor(QStringLiteral("p/f"), QStringLiteral(". . ."), QStringLiteral("abc")),
              QStringLiteral("attachment-abc.p_f"));
    EXPECT_EQ(namer.nameFor({}, QStringLiteral(" "), QStringLiteral("abc")), QStringLiteral("attachment-abc"));
    // A candidate already taken by a name of its own is skipped.
    AttachmentExportNamer second;
    second.markTaken(QStringLiteral("x.txt"));
    second.markTaken(QStringLiteral("x (2).txt"));
    EXPECT_EQ(second.nameFor({}, QStringLiteral("x.txt"), QStringLiteral("1")), QStringLiteral("x (3).txt"));
}

// Photo.JPG is already in the folder, so the listing makes both photo.jpg attachments numbered.
// The missing id is reported by its original file name in failed. Progress reaches the caller once
// per attachment, failures included, with the total fixed at 4. The new file is created with mode
// 0600.
TEST(BulkAttachmentExport, WritesNewFilesAndCountsMissingOnesFailed)
{
    QTemporaryDir folder;
    writeExportFile(folder.filePath(QStringLiteral("Photo.JPG")), "old photo");
    const DirectoryFolderTarget target(folder.path());
    const QList<Attachment> attachments{
        attachment(QStringLiteral("id-1"), QStringLiteral("photo.jpg"), QStringLiteral("jpg")),
        attachment(QStringLiteral("id-2"), QStringLiteral("photo.jpg"), QStringLiteral("jpg")),
        attachment(QStringLiteral("id-gone"), QStringLiteral("lost.pdf"), QStringLiteral("pdf")),
        attachment(QStringLiteral("0f3c9a12-aaaa"), QStringLiteral("..."), QStringLiteral("pdf")),
    };
    QList<std::pair<int, int>> progress;
    const BulkExportResult result = test::await(BulkAttachmentExport::run(
        attachments,
        loaderOf({{QStringLiteral("id-1"), "one"}, {QStringLiteral("id-2"), "two"}, {QStringLiteral("0f3c9a12-aaaa"), "pdf"}}),
        [&](int done, int total) { progress.append({done, total}); }, target));

    EXPECT_EQ(result.exported, (QStringList{QStringLiteral("photo (2).jpg"), QStringLiteral("photo (3).jpg"),
                                            QStringLiteral("attachment-0f3c9a12.pdf")}));
    EXPECT_EQ(result.failed, QStringList{QStringLiteral("lost.pdf")});
    EXPECT_EQ(progress, (QList<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_EQ(readExportFile(folder.filePath(QStringLiteral("Photo.JPG"))), "old photo");
    EXPECT_EQ(readExportFile(folder.filePath(QStringLiteral("photo (2).jpg"))), "one");
    EXPECT_EQ(readExportFile(folder.filePath(QStringLiteral("photo (3).jpg"))), "two");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.filePath(QStringLiteral("photo (2).jpg"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// The listing does not show the symlink, so the namer offers notes.txt. The link target's contents
// stay unchanged, and the export lands as "notes (2).txt". So the write into the link's name was
// turned down and the run moved on to the next numbered name.
TEST(BulkAttachmentExport, NeverFollowsOrReplacesWhatTheListingDidNotShow)
{
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("victim.txt"));
    writeExportFile(outside, "keep me");
    // A link is not listed, so the namer does not know the name; the write must still not follow it.
    ASSERT_TRUE(QFile::link(outside, folder.filePath(QStringLiteral("notes.txt"))));
    const DirectoryFolderTarget target(folder.path());
    const BulkExportResult result = test::await(BulkAttachmentExport::run(
        {attachment(QStringLiteral("a"), QStringLiteral("notes.txt"))}, loaderOf({{QStringLiteral("a"), "secret"}}), {},
        target));
    EXPECT_EQ(result.exported, QStringList{QStringLiteral("notes (2).txt")});
    EXPECT_EQ(readExportFile(outside), "keep me");
    EXPECT_EQ(readExportFile(folder.filePath(QStringLiteral("notes (2).txt"))), "secret");
}

// A failed listing does not stop the run; it only leaves the taken names empty. A failed write
// counts that attachment as failed, leaves no file behind and lets the next attachment go ahead.
TEST(BulkAttachmentExport, GoesOnWhenTheListingOrOneWriteFails)
{
    QTemporaryDir folder;
    const FailingTarget target(folder.path());
    const BulkExportResult result = test::await(BulkAttachmentExport::run(
        {attachment(QStringLiteral("a"), QStringLiteral("broken.txt")), attachment(QStringLiteral("b"), QStringLiteral("fine.txt"))},
        loaderOf({{QStringLiteral("a"), "x"}, {QStringLiteral("b"), "y"}}), {}, target));
    EXPECT_EQ(result.exported, QStringList{QStringLiteral("fine.txt")});
    EXPECT_EQ(result.failed, QStringList{QStringLiteral("broken.txt")});
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("broken.txt"))));
}

// An access, permission, read-only or cannot-access refusal makes run throw FileSystemException
// instead of marking one file failed. The single write attempt shows the run stops at the first
// refused write. The earlier missing attachment needs no write, so it does not add to the count.
TEST(BulkAttachmentExport, AFolderThatRefusesFilesFailsTheWholeRun)
{
    const struct
    {
        QString message;
        int error;
    } refusals[] = {
        {QStringLiteral("Cannot create file"), EACCES},
        {QStringLiteral("Cannot create file"), EPERM},
        {QStringLiteral("Cannot create file"), EROFS},
        {BookmarkedFolderTarget::cannotAccessMessage, 0},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.error);
        const RefusingTarget target(refusal.message, refusal.error);
        // The missing attachment comes first: it is counted, and the refused write still ends the run.
        EXPECT_THROW(test::await(BulkAttachmentExport::run(
                         {attachment(QStringLiteral("gone"), QStringLiteral("lost.pdf")),
                          attachment(QStringLiteral("a"), QStringLiteral("a.txt")),
                          attachment(QStringLiteral("b"), QStringLiteral("b.txt"))},
                         loaderOf({{QStringLiteral("a"), "x"}, {QStringLiteral("b"), "y"}}), {}, target)),
                     FileSystemException);
        EXPECT_EQ(target.writes, 1);
    }
}
