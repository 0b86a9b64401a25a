// The memo editor's photo and file sections, offscreen over a real vault controller: the pick
// rules, pending attachments written only by save, kept photos decrypted once per editor, removal,
// previews and opening with another application.

#include "features/notes/memo_editor_harness.h"

#include "core/storage/temp_files.h"
#include "core/validation/file_rules.h"
#include "features/notes/memo_edit_state.h"
#include "support/failing_file_ops.h"
#include "support/fake_desktop_opener.h"
#include "support/focus_in_view.h"
#include "support/wait_until.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

QByteArray png(QSize size = {64, 48})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class MemoAttachmentsTest : public EditorScreenFixture
{
protected:
    QQuickItem* open(const QString& memoId = {})
    {
        return push(memoEditUrl, {{QStringLiteral("memoId"), memoId}}, QStringLiteral("memoEditPage"));
    }
    [[nodiscard]] MemoEditState* editor() const { return find<MemoEditState>(QStringLiteral("memoEditState")); }

    /// A file to pick: its bytes, or a sparse file of that size.
    QString file(const QString& name, const QByteArray& bytes) const
    {
        QFile out(picks.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }
    QString file(const QString& name, qint64 size) const
    {
        QFile out(picks.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        EXPECT_TRUE(out.resize(size));
        return out.fileName();
    }

    /// A memo holding the attachments, stored as the editor stores them.
    PasswordEntry storedMemo(QList<Attachment> attachments)
    {
        PasswordEntry memo("Trip", "passport scans", "pw", {.attachments = std::move(attachments)});
        await(controller->upsertPassword(memo));
        return *controller->passwordById(memo.id);
    }
    Attachment kept(const QByteArray& bytes, const QString& name, AttachmentKind kind)
    {
        Attachment a = storeAttachment(bytes, *controller->key());
        a.fileName = name;
        a.ext = FileRules::extOf(name);
        a.kind = kind;
        return a;
    }
    [[nodiscard]] QStringList snacksShown() const
    {
        QStringList all;
        auto* bars = SnackBarService::instance();
        while (!bars->current().isEmpty()) {
            all << bars->current();
            bars->dismiss();
        }
        return all;
    }
    /// The photo tiles' picture addresses, in order ("" for a tile not drawn yet).
    [[nodiscard]] QStringList photoUrls() const
    {
        QStringList urls;
        for (const QVariant& tile : editor()->photos())
            urls << tile.toMap().value("url").toUrl().toString();
        return urls;
    }
    [[nodiscard]] QStringList chipNames() const
    {
        QStringList names;
        for (const QVariant& chip : editor()->files())
            names << chip.toMap().value("fileName").toString();
        return names;
    }
    void fillForm()
    {
        type("titleField", "Trip");
        type("contentField", "passport scans");
    }
    [[nodiscard]] QStringList storedFiles() const
    {
        return QDir(dataFolder() + "/attachments").entryList({"*.enc"}, QDir::Files);
    }

    QTemporaryDir picks;
};

TEST_F(MemoAttachmentsTest, PickedFilesFollowTheRulesOneByOneAndAreStoredBySave)
{
    open();
    fillForm();
    click("fileSectionButton");
    ASSERT_TRUE(shown("filePanel"));
    const QByteArray pdf(1'536, 'p');
    dialogs.willPickFiles(QStringList{file("a.pdf", pdf), file("big.pdf", qint64(10'485'761)),
                                      file("SCAN.PDF", qint64(10'485'760)), file("notes.txt", QByteArray("x")),
                                      file("photo.png", png())});
    click("chooseFilesButton");
    ASSERT_TRUE(becomes([&] { return chipNames(); }, (QStringList{"a.pdf", "SCAN.PDF", "photo.png"})));
    EXPECT_EQ(snacksShown(), (QStringList{"big.pdf: Exceeds the 10MB limit",
                                         "notes.txt: Unsupported format (pdf, jpg, png, zip, rar only)"}));
    // The picker was asked for the six types in any letter case.
    const auto& request = std::get<OpenFilesRequest>(dialogs.asked.back().request);
    EXPECT_TRUE(request.multiple);
    EXPECT_EQ(request.extensions, (QStringList{"pdf", "jpg", "jpeg", "png", "zip", "rar"}));
    // A PNG chosen as a file stays a file: no photo tile.
    EXPECT_TRUE(editor()->photos().isEmpty());
    EXPECT_EQ(text("fileChip0Size"), "2KB");
    EXPECT_EQ(text("fileChip1Size"), "10.0MB");
    // Nothing is written before the save; picked files cannot be opened or exported yet.
    EXPECT_TRUE(storedFiles().isEmpty());
    EXPECT_FALSE(shown("fileChip0Export"));

    click("footerSaveButton");
    ASSERT_TRUE(becomes([&] { return find("memoEditPage") == nullptr; }, true));
    const PasswordEntry memo = controller->vault().passwords.first();
    ASSERT_EQ(memo.attachments.size(), 3);
    EXPECT_EQ(memo.attachments[0].fileName, "a.pdf");
    EXPECT_EQ(memo.attachments[1].ext, "pdf");
    EXPECT_EQ(memo.attachments[1].sizeBytes, 10'485'760);
    EXPECT_EQ(memo.attachments[2].kind, AttachmentKind::file);
    EXPECT_EQ(memo.attachments[2].mime, "image/png");
    EXPECT_EQ(await(controller->loadAttachment(memo.attachments[0].id)), pdf);
    EXPECT_EQ(storedFiles().size(), 3);
}

TEST_F(MemoAttachmentsTest, PhotosAreJpgOrPngFromTheLibraryAndTheCameraFailsOnThisDesktop)
{
    open();
    click("photoSectionButton");
    ASSERT_TRUE(shown("photoPanel"));
    dialogs.willChoosePhotoSource(PhotoSource::library);
    dialogs.willPickPhoto(file("IMG_0001.heic", QByteArray("heic")));
    click("addPhotoTile");
    ASSERT_TRUE(becomes([&] { return snack(); }, "Images must be jpg or png"));
    SnackBarService::instance()->clear();

    dialogs.willChoosePhotoSource(PhotoSource::camera);
    click("addPhotoTile");
    ASSERT_TRUE(becomes([&] { return snack(); }, "Couldn't load the image"));
    SnackBarService::instance()->clear();

    dialogs.willChoosePhotoSource(PhotoSource::library);
    dialogs.willPickPhoto(file("big.jpg", qint64(10'485'761)));
    click("addPhotoTile");
    ASSERT_TRUE(becomes([&] { return snack(); }, "Exceeds the 10MB limit"));
    EXPECT_TRUE(editor()->photos().isEmpty());

    dialogs.willChoosePhotoSource(PhotoSource::library);
    dialogs.willPickPhoto(file("beach.PNG", png()));
    click("addPhotoTile");
    ASSERT_TRUE(becomes([&] { return editor()->photos().size(); }, 1));
    // Drawn from its bytes in memory, through the image provider.
    ASSERT_TRUE(becomes(
        [&] { return editor()->photos().first().toMap().value("url").toUrl().scheme() == "image"; },
        true));
    EXPECT_TRUE(editor()->files().isEmpty());
    EXPECT_TRUE(storedFiles().isEmpty());
}

TEST_F(MemoAttachmentsTest, KeptPhotosAreDecryptedOnceAndRemovingOneAndSavingDeletesItsFile)
{
    // The first picture takes longest to decode: the tiles fill in whatever order their decodes end.
    const Attachment first = kept(png({2400, 2400}), "one.png", AttachmentKind::image);
    const Attachment second = kept(png({30, 30}), "two.jpg", AttachmentKind::image);
    const PasswordEntry memo = storedMemo({first, second});
    open(memo.id);
    ASSERT_TRUE(shown("photoPanel"));
    // Both tiles drawn, whichever decode ended first.
    ASSERT_TRUE(becomes([&] { return photoUrls().size() == 2 && !photoUrls().contains(QString()); }, true));
    const QStringList before = photoUrls();

    // With the files gone, only a second decryption could tell: typing rebuilds, pictures stay.
    QFile::remove(attachmentPath(first.id));
    type("contentField", "passport scans, edited");
    nextFrame();
    EXPECT_EQ(photoUrls(), before);

    click("photoRemove1");
    ASSERT_TRUE(becomes([&] { return editor()->photos().size(); }, 1));
    EXPECT_TRUE(QFile::exists(attachmentPath(second.id))); // not before the save
    click("footerSaveButton");
    ASSERT_TRUE(becomes([&] { return find("memoEditPage") == nullptr; }, true));
    EXPECT_FALSE(QFile::exists(attachmentPath(second.id)));
    EXPECT_EQ(attachmentIdsOf(controller->passwordById(memo.id)->attachments), QStringList{first.id});
}

// The tiles are made anew when a photo is picked and again when its picture has been decoded: the
// tile that had the keyboard focus has it after both.
TEST_F(MemoAttachmentsTest, AFocusedPhotoTileKeepsTheFocusWhileAPickedPhotoArrives)
{
    open(storedMemo({kept(png(), "one.png", AttachmentKind::image)}).id);
    ASSERT_TRUE(shown("photoPanel"));
    ASSERT_TRUE(becomes([&] { return photoUrls().size() == 1 && !photoUrls().contains(QString()); }, true));
    find("photoTile0")->forceActiveFocus(Qt::TabFocusReason);

    dialogs.willChoosePhotoSource(PhotoSource::library);
    dialogs.willPickPhoto(file("beach.png", png()));
    click("addPhotoTile");
    ASSERT_TRUE(becomes([&] { return photoUrls().size() == 2 && !photoUrls().contains(QString()); }, true));
    EXPECT_EQ(focusedName(window).toStdString(), "photoTile0");
}

TEST_F(MemoAttachmentsTest, RemovingAKeptPhotoAndGoingBackKeepsIt)
{
    const Attachment photo = kept(png(), "one.png", AttachmentKind::image);
    const PasswordEntry memo = storedMemo({photo});
    open(memo.id);
    click("photoRemove0");
    ASSERT_TRUE(becomes([&] { return editor()->photos().isEmpty(); }, true));
    click("footerBackButton");
    ASSERT_TRUE(becomes([&] { return find("memoEditPage") == nullptr; }, true));
    EXPECT_TRUE(QFile::exists(attachmentPath(photo.id)));
    EXPECT_EQ(controller->passwordById(memo.id)->attachments.size(), 1);
}

TEST_F(MemoAttachmentsTest, AFailedSaveDeletesTheFilesItStored)
{
    const PasswordEntry memo = storedMemo({});
    open(memo.id);
    click("fileSectionButton");
    dialogs.willPickFiles(QStringList{file("a.pdf", QByteArray("pdf")), file("b.zip", QByteArray("zip"))});
    click("chooseFilesButton");
    ASSERT_TRUE(becomes([&] { return chipNames().size(); }, 2));
    {
        FailingFileOps ops(FailingFileOps::Op::rename, 1);
        ScopedFileOps installed(ops);
        click("footerSaveButton");
        ASSERT_TRUE(becomes([&] { return snack().startsWith("Couldn't save the memo"); }, true));
    }
    ASSERT_TRUE(becomes([&] { return find("footerSaveButton")->isEnabled(); }, true));
    EXPECT_TRUE(storedFiles().isEmpty());
    EXPECT_EQ(chipNames().size(), 2); // still picked: a second save can store them
}

TEST_F(MemoAttachmentsTest, KeptFilesOpenInThePreviewsAndExport)
{
    const Attachment pngFile = kept(png(), "receipt.png", AttachmentKind::file);
    const Attachment jpegFile = kept(png(), "scan.jpeg", AttachmentKind::file);
    const PasswordEntry memo = storedMemo({pngFile, jpegFile});
    open(memo.id);
    ASSERT_TRUE(shown("filePanel"));
    EXPECT_FALSE(shown("photoPanel"));
    click("fileChip0Name");
    ASSERT_TRUE(becomes([&] { return find("imagePreviewPage") != nullptr; }, true));
    EXPECT_EQ(text("previewTitle"), "receipt.png");
    ASSERT_TRUE(becomes([&] { return !find("previewImage")->property("source").toUrl().isEmpty(); }, true));
    EXPECT_FALSE(shown("previewOcrButton"));
    click("previewCloseButton");
    ASSERT_TRUE(becomes([&] { return find("imagePreviewPage") == nullptr; }, true));
    // A picture named .jpeg opens in the image preview too, not in another application.
    click("fileChip1Name");
    ASSERT_TRUE(becomes([&] { return find("imagePreviewPage") != nullptr; }, true));
    EXPECT_EQ(text("previewTitle"), "scan.jpeg");
    click("previewCloseButton");
    ASSERT_TRUE(becomes([&] { return find("imagePreviewPage") == nullptr; }, true));

    const QString target = picks.filePath("exported.png");
    dialogs.willPickSavePath(target);
    click("fileChip0Export");
    ASSERT_TRUE(becomes([&] { return snack(); }, "File saved."));
    EXPECT_EQ(fileBytes(target), png());
    SnackBarService::instance()->clear();
    dialogs.willPickSavePath(std::nullopt);
    click("fileChip0Export");
    ASSERT_TRUE(becomes([&] { return dialogs.scriptDone(); }, true));
    EXPECT_EQ(snack(), "");
}

class OpenWithDefaultApplication : public MemoAttachmentsTest
{
protected:
    void SetUp() override
    {
        // A temporary folder of this test's own: other test programs running at the same time wipe
        // theirs, which is otherwise the same folder.
        ASSERT_TRUE(runtime.isValid());
        oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        MemoAttachmentsTest::SetUp();
        ASSERT_TRUE(opener.isValid());
    }
    void TearDown() override
    {
        await(TempFiles::wipe());
        MemoAttachmentsTest::TearDown();
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
    }
    QTemporaryDir runtime;
    QByteArray oldRuntime;
    FakeDesktopOpener opener;
};

TEST_F(OpenWithDefaultApplication, AZipOpensAsAPrivateCopyAndALauncherNever)
{
    const QByteArray zip("PK\x03\x04 zipped");
    Attachment archive = kept(zip, "../../backup.zip", AttachmentKind::file);
    Attachment launcher = kept("[Desktop Entry]\nExec=sh", "start.desktop", AttachmentKind::file);
    const PasswordEntry memo = storedMemo({archive, launcher});
    open(memo.id);
    click("fileChip0Name");
    ASSERT_TRUE(becomes([&] { return opener.opened().size(); }, 1));
    const QUrl opened(opener.opened().first());
    ASSERT_TRUE(opened.isLocalFile()) << opened.toString().toStdString();
    EXPECT_EQ(QFileInfo(opened.toLocalFile()).fileName(), "backup.zip");
    EXPECT_EQ(QFileInfo(opened.toLocalFile()).dir().dirName(), TempFiles::folderName);
    EXPECT_EQ(fileBytes(opened.toLocalFile()), zip);

    click("fileChip1Name");
    ASSERT_TRUE(becomes([&] { return snack(); }, "Couldn't open the file."));
    EXPECT_EQ(opener.opened().size(), 1);
}

TEST_F(OpenWithDefaultApplication, AFileTypeNothingOpensIsToldAsSuch)
{
    // The desktop's opener as it ends when no application is set up for the type.
    opener.exitWith(3);
    const PasswordEntry memo = storedMemo({kept("PK\x03\x04 zipped", "photos.zip", AttachmentKind::file)});
    open(memo.id);
    click("fileChip0Name");
    ASSERT_TRUE(becomes([&] { return snack(); },
                        "No application on this computer opens ZIP files. Export the file to open it elsewhere."));
    ASSERT_EQ(opener.opened().size(), 1);
    // Nothing reads the plaintext copy: it is not left in the temporary folder until the next lock.
    EXPECT_FALSE(QFile::exists(QUrl(opener.opened().first()).toLocalFile()));
}

} // namespace
