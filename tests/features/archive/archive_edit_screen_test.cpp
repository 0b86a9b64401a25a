// The archive editor offscreen over a real vault controller: the form, saving and its guard,
// failures that keep the form, deleting, the kept attachments and the recognised-text merge.

#include "features/notes/memo_editor_harness.h"

#include "core/validation/file_rules.h"
#include "features/archive/archive_edit_screen_state.h"
#include "support/failing_file_ops.h"
#include "support/focus_in_view.h"
#include "support/wait_until.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QtEndian>

#include <algorithm>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

// The screen under test; open() pushes it with an itemId property, empty for a new item.
const QUrl archiveEditUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/archive/ArchiveEditScreen.qml"));

// Gives the four bytes most significant first, the order PNG uses for lengths and numbers; for
// example, 45455 gives 00 00 B1 8F.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

/// A PNG chunk: length, type, data, and the CRC-32 of type and data.
QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray body = QByteArray(type) + data;
    // Standard CRC-32: the register starts as all ones, the reflected polynomial 0xedb88320 is
    // used and the result is inverted on output. It covers the type and the data but not the
    // length. The term 0U - (crc & 1U) is all ones when the low bit is set and zero otherwise, so
    // the polynomial is XORed in only after a 1 bit is shifted out.
    quint32 crc = 0xffffffffU;
    for (const char byte : body) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
    }
    // The length field counts only the data: an 8-byte cHRM body gives 32, not 36 or 40.
    return bigEndian(quint32(data.size())) + body + bigEndian(~crc);
}

/// A photo-sized 16-bit grey PNG with gAMA and cHRM, as ImageMagick writes a grey picture
/// ("convert -size 1600x1200 gradient: -depth 16 grey.png"): large enough that the thumbnails
/// are decoded scaled. With a transparent grey (tRNS) it decodes to 8 bytes a pixel, as one with
/// an alpha channel does.
QByteArray greyWithGamma(QSize size, bool transparentBlack = false)
{
    // Each row holds one grey level, from 65535 on the top row down to 0 on the bottom one; with
    // 1200 rows, row 1199 is 0. The division by height - 1 requires at least two rows, and the
    // 64-bit product keeps y * 65535 from overflowing for tall images.
    QImage image(size, QImage::Format_Grayscale16);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint16*>(image.scanLine(y));
        std::fill(line, line + size.width(), quint16(65535 - qint64(y) * 65535 / (size.height() - 1)));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // gamma 1/2.2 and the sRGB primaries and white point, each times 100000
    QByteArray chromaticities;
    // The order is the one cHRM defines: white point x and y, then red, green and blue, each as x
    // and then y.
    for (const quint32 value : {31270U, 32900U, 64000U, 33000U, 30000U, 60000U, 15000U, 6000U})
        chromaticities += bigEndian(value);
    // after the signature and the header chunk
    QByteArray chunks = pngChunk("gAMA", bigEndian(45455U)) + pngChunk("cHRM", chromaticities);
    // For a greyscale image a tRNS chunk holds one two-byte sample value; zero makes black
    // transparent, which makes the decoder add an alpha channel.
    if (transparentBlack)
        chunks += pngChunk("tRNS", QByteArray(2, '\0'));
    // 8 is the signature and 25 is the IHDR chunk (4 for the length, 4 for the type, 13 of data
    // and 4 for the CRC). Inserting there puts the new chunks before IDAT, as PNG requires for
    // gAMA, cHRM and tRNS.
    png.insert(8 + 25, chunks);
    return png;
}

// Adds to the editor fixture the helpers these tests use: opening the archive screen, storing
// items and attachment files through the real controller, making files for the pickers, and
// reading the editor's tiles, file rows and snack bars.
class ArchiveEditScreenTest : public EditorScreenFixture
{
protected:
    // An empty itemId opens the screen for a new item ("Add archive item"); an existing id opens
    // it for editing.
    QQuickItem* open(const QString& itemId = {})
    {
        return push(archiveEditUrl, {{QStringLiteral("itemId"), itemId}}, QStringLiteral("archiveEditScreen"));
    }
    [[nodiscard]] ArchiveEditScreenState* editor() const
    {
        return find<ArchiveEditScreenState>(QStringLiteral("archiveEditState"));
    }
    [[nodiscard]] bool pageOpen() const { return find("archiveEditScreen") != nullptr; }

    // Returns the controller's copy after the upsert rather than the local one, so tests compare
    // against what was actually stored (createdAt, for example). The item must be found after the
    // upsert, because the result is dereferenced without a check.
    ArchiveEntry stored(const QString& title, QList<Attachment> attachments = {},
                        std::optional<QString> category = std::nullopt)
    {
        ArchiveEntry item(title, QStringLiteral("about it"), std::move(category), std::move(attachments));
        await(controller->upsertArchive(item));
        return *controller->archiveById(item.id);
    }
    /// An attachment file stored as the editor stores one.
    Attachment storedFile(const QString& name, const QByteArray& bytes)
    {
        // The bytes go through the attachment store with the data key, as a saved attachment
        // would. The extension is the text after the last dot, lower-cased: "SCAN.PDF" gives
        // "pdf", and a name without a dot gives the whole name. The kind follows isImageExt.
        Attachment attachment;
        attachment.id = await(controller->attachmentStore().save(bytes, dataKey()));
        attachment.fileName = name;
        attachment.ext = name.section(QLatin1Char('.'), -1).toLower();
        attachment.sizeBytes = bytes.size();
        attachment.kind = ArchiveEditScreenState::isImageExt(attachment.ext) ? AttachmentKind::image : AttachmentKind::file;
        return attachment;
    }
    [[nodiscard]] QStringList attachmentFiles() const
    {
        // Only file names, sorted by name, so the lists taken before and after a save compare
        // equal when nothing is left behind.
        return QDir(dataFolder() + "/attachments").entryList(QDir::Files, QDir::Name);
    }
    /// A file on disk for the pickers: sparse beyond its first bytes.
    QString pickable(const QString& name, qint64 size, const QByteArray& head = {})
    {
        // Only the head is written and the resize extends the file beyond it, so a file one byte
        // over FileRules::maxBytes costs almost no disk space. The size never goes below the
        // head's length: pickable("receipt.png", 0, png()) keeps the whole PNG.
        const QString path = picks.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head);
        EXPECT_TRUE(file.resize(std::max<qint64>(size, head.size())));
        return path;
    }
    static QByteArray png()
    {
        // Tests compare stored attachment bytes with a fresh call, so every call has to give the
        // same bytes.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    [[nodiscard]] QStringList tileNames() const
    {
        QStringList names;
        // The names come in the order the editor lists its image tiles.
        for (const QVariant& tile : editor()->images())
            names << tile.toMap().value("name").toString();
        return names;
    }
    [[nodiscard]] QStringList fileNames() const
    {
        QStringList names;
        for (const QVariant& row : editor()->files())
            names << row.toMap().value("name").toString();
        return names;
    }
    /// Whether text was shown as a snack bar; the others shown meanwhile are dismissed so that
    /// queued ones come forward.
    bool snackShown(const QString& text)
    {
        // Designed to be polled by becomes(). Each poll records the current snack text once. If
        // the wanted text has not yet been seen, a message that is showing is dismissed so the
        // next queued one appears. Once the wanted text has been seen, every later call returns
        // true, even after that message has gone.
        const QString now = snack();
        if (!now.isEmpty() && !seen.contains(now))
            seen.append(now);
        if (seen.contains(text))
            return true;
        if (!now.isEmpty())
            SnackBarService::instance()->dismiss();
        return false;
    }
    // Every snack text that snackShown has noticed, in the order first seen; nothing clears it
    // during a test.
    QStringList seen;

    // Holds the files handed to the pickers; it is removed along with the fixture.
    QTemporaryDir picks;

    [[nodiscard]] ArchiveEntry only() const
    {
        // A count other than one records a failure without stopping the test: the first archive is
        // returned, or an empty entry if there are none.
        EXPECT_EQ(controller->vault().archives.size(), 1);
        return controller->vault().archives.value(0, ArchiveEntry("", "", std::nullopt, {}));
    }
};

// A title of spaces alone is refused: a snack bar shows, nothing is stored and the page stays
// open. A real title saved from the header button closes the page and stores the title and
// description trimmed, with no category, both in memory and on disk.
TEST_F(ArchiveEditScreenTest, BlankTitleIsRefusedAndTheItemIsStoredTrimmed)
{
    open();
    EXPECT_EQ(text("archivePageTitle"), "Add archive item");
    EXPECT_FALSE(shown("archiveDeleteButton"));
    type("archiveTitleField", "   ");
    type("descriptionField", "  scan of the lease #home  ");
    click("archiveFooterSaveButton");
    EXPECT_EQ(snack(), "Enter a title");
    EXPECT_TRUE(controller->vault().archives.isEmpty());
    EXPECT_TRUE(pageOpen());
    // The tag is read from "#home" in the description while it is typed, before any save.
    EXPECT_EQ(find("descriptionTags")->property("tags").toStringList(), QStringList{"home"});

    type("archiveTitleField", " Lease ");
    click("archiveSaveButton");
    ASSERT_TRUE(becomes([&] { return !pageOpen(); }, true));
    const ArchiveEntry saved = only();
    EXPECT_EQ(saved.title, "Lease");
    EXPECT_EQ(saved.description, "scan of the lease #home");
    EXPECT_FALSE(saved.categoryId);
    EXPECT_EQ(diskVault(dataKey()).archives.size(), 1);
}

// name becomes the suffix of the test name. Each press runs in order: "enter" presses Return in
// the title field and "button" clicks the header save button. Any other word clicks the footer
// save button.
struct ArchivePressCase
{
    const char* name;
    std::vector<const char*> presses; // "button", "footer", "enter"
};

class ArchiveDoublePress : public ArchiveEditScreenTest, public ::testing::WithParamInterface<ArchivePressCase>
{
};

// All the presses land before the first save finishes, so the editor's guard must turn the later
// ones into nothing. Exactly one item must end up both in memory and on disk.
TEST_P(ArchiveDoublePress, StoresOneItem)
{
    open();
    type("archiveTitleField", "Receipt");
    // The presses come faster than the save.
    for (const char* press : GetParam().presses) {
        if (QByteArray(press) == "enter") {
            // Return submits only while the title field has the focus, so it is given the focus
            // first.
            find("archiveTitleField")->forceActiveFocus();
            QTest::keyClick(window, Qt::Key_Return);
        } else if (QQuickItem* item = find(QByteArray(press) == "button" ? "archiveSaveButton" : "archiveFooterSaveButton")) {
            qml->click(item);
        }
    }
    ASSERT_TRUE(becomes([&] { return !pageOpen(); }, true));
    // Lets any second save that was still running finish before the items are counted.
    settleBackgroundWork();
    EXPECT_EQ(controller->vault().archives.size(), 1);
    EXPECT_EQ(diskVault(dataKey()).archives.size(), 1);
}

// Each instance is named after its case, for example
// Presses/ArchiveDoublePress.StoresOneItem/ButtonTwice.
INSTANTIATE_TEST_SUITE_P(Presses, ArchiveDoublePress,
                         ::testing::Values(ArchivePressCase{"ButtonTwice", {"button", "button"}},
                                           ArchivePressCase{"ButtonThenFooter", {"button", "footer"}},
                                           ArchivePressCase{"EnterThenFooter", {"enter", "footer"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Editing keeps the item's id and createdAt and adds to its history, while the category and title
// change.
TEST_F(ArchiveEditScreenTest, EditKeepsTheHistoryAndUncategorizedClearsTheCategory)
{
    const QString work = await(controller->addCategory("Work"))->id;
    const ArchiveEntry item = stored("Contract", {}, work);
    open(item.id);
    EXPECT_EQ(text("archivePageTitle"), "Edit archive item");
    EXPECT_EQ(text("archiveTitleField"), "Contract");
    EXPECT_EQ(editor()->categoryId(), work);
    // An empty category id is how "uncategorized" is chosen here; the saved entry then has no
    // category at all, not an empty one.
    editor()->setCategoryId(QString());
    type("archiveTitleField", "Contract 2026");
    click("archiveFooterSaveButton");
    ASSERT_TRUE(becomes([&] { return !pageOpen(); }, true));
    const ArchiveEntry saved = only();
    EXPECT_EQ(saved.id, item.id);
    EXPECT_EQ(saved.title, "Contract 2026");
    EXPECT_FALSE(saved.categoryId);
    EXPECT_EQ(saved.createdAt, item.createdAt);
    EXPECT_FALSE(saved.history.isEmpty());
}

// When the vault write fails, the editor shows the failure and keeps the form and the pending
// file. The vault file stays byte for byte as it was, and the attachment written for the pending
// file is removed again. A second save, once the disk works, stores everything.
TEST_F(ArchiveEditScreenTest, FailedSaveShowsTheFailureKeepsTheFormAndDeletesTheFilesItStored)
{
    const ArchiveEntry item = stored("Keep");
    const QByteArray before = fileBytes(vaultPath());
    const QStringList filesBefore = attachmentFiles();
    open(item.id);
    type("descriptionField", "not saved");
    editor()->addPending({.bytes = QByteArray(1000, 'x'), .name = "scan.pdf", .ext = "pdf", .size = 1000});
    {
        // The picked file's own write passes; the vault file's fails.
        FailingFileOps ops(FailingFileOps::Op::rename, 2);
        ScopedFileOps installed(ops);
        click("archiveFooterSaveButton");
        ASSERT_TRUE(becomes([&] { return snack().startsWith("Couldn't save the item"); }, true));
        ASSERT_TRUE(becomes([&] { return !editor()->busy(); }, true));
    }
    EXPECT_TRUE(pageOpen());
    EXPECT_EQ(text("descriptionField"), "not saved");
    EXPECT_EQ(editor()->pending().size(), 1);
    // The vault on disk is unchanged byte for byte.
    EXPECT_EQ(fileBytes(vaultPath()), before);
    // Removing the stored file of the failed save may finish in background work, so that work is
    // settled before the folder is listed.
    settleBackgroundWork();
    EXPECT_EQ(attachmentFiles(), filesBefore);

    // Once the disk works the same form saves, with its file.
    click("archiveFooterSaveButton");
    ASSERT_TRUE(becomes([&] { return !pageOpen(); }, true));
    const ArchiveEntry saved = only();
    EXPECT_EQ(saved.description, "not saved");
    ASSERT_EQ(saved.attachments.size(), 1);
    EXPECT_EQ(saved.attachments[0].fileName, "scan.pdf");
    // The MIME type is derived from the pdf extension.
    EXPECT_EQ(saved.attachments[0].mime, "application/pdf");
    EXPECT_EQ(saved.attachments[0].kind, AttachmentKind::file);
    // The stored file decrypts back to the exact bytes that were pending.
    EXPECT_EQ(await(controller->loadAttachment(saved.attachments[0].id)), QByteArray(1000, 'x'));
    expectEveryAttachmentDecrypts(dataKey());
}

// The failed first save must leave the form in a state where the second save creates one item, not
// two, both in memory and on disk.
TEST_F(ArchiveEditScreenTest, NewItemSavedAgainAfterAFailureIsStoredOnce)
{
    open();
    type("archiveTitleField", "Receipt");
    {
        FailingFileOps ops(FailingFileOps::Op::rename, 1);
        ScopedFileOps installed(ops);
        click("archiveFooterSaveButton");
        ASSERT_TRUE(becomes([&] { return snack().startsWith("Couldn't save the item"); }, true));
        ASSERT_TRUE(becomes([&] { return !editor()->busy(); }, true));
    }
    EXPECT_TRUE(diskVault(dataKey()).archives.isEmpty());
    click("archiveFooterSaveButton");
    ASSERT_TRUE(becomes([&] { return !pageOpen(); }, true));
    EXPECT_EQ(controller->vault().archives.size(), 1);
    EXPECT_EQ(diskVault(dataKey()).archives.size(), 1);
}

// Removing a kept attachment changes only the form. Back leaves the entry with both attachments
// and the file still on disk. Saving drops the attachment from the entry and deletes only its
// file.
TEST_F(ArchiveEditScreenTest, RemovedKeptAttachmentStaysOnBackAndIsDeletedBySaving)
{
    const Attachment photo = storedFile("photo.png", "png bytes");
    const Attachment pdf = storedFile("lease.pdf", "pdf bytes");
    const ArchiveEntry item = stored("Lease", {photo, pdf});
    open(item.id);
    ASSERT_TRUE(find("imageTile:photo.png"));
    ASSERT_TRUE(find("fileRow:lease.pdf"));
    click("removeImage:photo.png");
    ASSERT_TRUE(becomes([&] { return !find("imageTile:photo.png"); }, true));
    click("archiveFooterBackButton");
    ASSERT_TRUE(becomes([&] { return !pageOpen(); }, true));
    EXPECT_EQ(only().attachments.size(), 2);
    EXPECT_TRUE(QFile::exists(attachmentPath(photo.id)));

    open(item.id);
    click("removeImage:photo.png");
    ASSERT_TRUE(becomes([&] { return !find("imageTile:photo.png"); }, true));
    click("archiveFooterSaveButton");
    ASSERT_TRUE(becomes([&] { return !pageOpen(); }, true));
    EXPECT_EQ(only().attachments, QList<Attachment>{pdf});
    // The file is deleted after the page closes, so the check waits for it.
    ASSERT_TRUE(becomes([&] { return !QFile::exists(attachmentPath(photo.id)); }, true));
    EXPECT_TRUE(QFile::exists(attachmentPath(pdf.id)));
}

// A declined confirmation leaves the item and keeps Delete enabled. A confirmation that is held
// open shows that the editor is not busy while it waits. Once released, the item and its
// attachment file are gone.
TEST_F(ArchiveEditScreenTest, DeleteAsksWithTheTitleAndRemovesTheItemWithItsFiles)
{
    const Attachment pdf = storedFile("lease.pdf", "pdf bytes");
    const ArchiveEntry item = stored("Old lease", {pdf});
    open(item.id);
    dialogs.willConfirm(false);
    click("archiveDeleteButton");
    ASSERT_TRUE(becomes([&] { return dialogs.scriptDone(); }, true));
    // back() is the latest request; std::get throws if it was not a confirmation.
    const auto& asked = std::get<ConfirmRequest>(dialogs.asked.back().request);
    EXPECT_EQ(asked.title, "Delete?");
    EXPECT_EQ(asked.message, "Delete \"Old lease\"?");
    EXPECT_EQ(asked.confirmText, "Delete");
    EXPECT_TRUE(controller->archiveById(item.id));
    EXPECT_TRUE(find("archiveDeleteButton")->isEnabled());

    // While the question is open nothing is under way: Save neither greys out nor spins.
    dialogs.holdNext();
    dialogs.willConfirm(true);
    click("archiveDeleteButton");
    // Two requests mean the second question has been asked and is being held.
    ASSERT_TRUE(becomes([&] { return dialogs.asked.size(); }, std::size_t(2)));
    EXPECT_TRUE(find("archiveSaveButton")->isEnabled());
    EXPECT_TRUE(find("archiveFooterSaveButton")->isEnabled());
    EXPECT_FALSE(find("archiveFooterSaveButton")->property("busy").toBool());
    EXPECT_FALSE(editor()->busy());
    dialogs.release();
    ASSERT_TRUE(becomes([&] { return !pageOpen(); }, true));
    EXPECT_FALSE(controller->archiveById(item.id));
    ASSERT_TRUE(becomes([&] { return !QFile::exists(attachmentPath(pdf.id)); }, true));
}

// When the vault write behind a confirmed delete fails, a snack bar shows, the page stays open and
// the item is still on disk.
TEST_F(ArchiveEditScreenTest, FailedDeleteIsShownAndKeepsTheEditor)
{
    const ArchiveEntry item = stored("Stays");
    open(item.id);
    dialogs.willConfirm(true);
    {
        FailingFileOps ops(FailingFileOps::Op::rename, 1);
        ScopedFileOps installed(ops);
        click("archiveDeleteButton");
        ASSERT_TRUE(becomes([&] { return snack().startsWith("Couldn't delete the item"); }, true));
        ASSERT_TRUE(becomes([&] { return !editor()->busy(); }, true));
    }
    EXPECT_TRUE(pageOpen());
    EXPECT_EQ(diskVault(dataKey()).archives.size(), 1);
}

// Text made only of whitespace changes nothing. Other text is trimmed and joined to the
// description after its trailing blank lines are dropped: "Receipt\n\n" plus "  Total 42 EUR \n"
// gives "Receipt\nTotal 42 EUR".
TEST_F(ArchiveEditScreenTest, AcceptedRecognisedTextIsMergedIntoTheDescription)
{
    open();
    editor()->setDescription("Receipt\n\n");
    editor()->applyOcrText("  \n ");
    EXPECT_EQ(text("descriptionField"), "Receipt\n\n");
    editor()->applyOcrText("  Total 42 EUR \n");
    EXPECT_EQ(editor()->description(), "Receipt\nTotal 42 EUR");
    EXPECT_EQ(text("descriptionField"), "Receipt\nTotal 42 EUR");
}

// Of the four files picked at once, only big.zip, one byte over FileRules::maxBytes, is refused;
// limit.rar, at exactly the limit, is accepted. The saved attachments keep the order of the picks,
// with the refused file left out.
TEST_F(ArchiveEditScreenTest, PickedFilesAreCheckedOneByOneAndStoredByTheSave)
{
    open();
    type("archiveTitleField", "Tax 2026");
    dialogs.willPickFiles(QStringList{pickable("SCAN.PDF", 2000, "%PDF-1.4"),
                                      pickable("big.zip", FileRules::maxBytes + 1),
                                      pickable("receipt.png", 0, png()),
                                      pickable("limit.rar", FileRules::maxBytes)});
    click("chooseFilesButton");
    ASSERT_TRUE(becomes([&] { return fileNames(); }, (QStringList{"SCAN.PDF", "limit.rar"})));
    EXPECT_EQ(std::get<OpenFilesRequest>(dialogs.asked.back().request).extensions,
              (QStringList{"pdf", "jpg", "jpeg", "png", "zip", "rar"}));
    // The middle file alone is refused, by its name; a PNG chosen as a file shows among the tiles.
    ASSERT_TRUE(becomes([&] { return snackShown("big.zip: Exceeds the 10MB limit"); }, true));
    EXPECT_EQ(tileNames(), QStringList{"receipt.png"});
    // Waits until the picture's thumbnail has a source before saving.
    ASSERT_TRUE(becomes(
        [&] { return !editor()->images().value(0).toMap().value("source").toString().isEmpty(); },
        true));

    click("archiveFooterSaveButton");
    ASSERT_TRUE(becomes([&] { return !pageOpen(); }, true));
    const ArchiveEntry saved = only();
    ASSERT_EQ(saved.attachments.size(), 3);
    EXPECT_EQ(saved.attachments[0].fileName, "SCAN.PDF");
    EXPECT_EQ(saved.attachments[0].ext, "pdf");
    EXPECT_EQ(saved.attachments[1].fileName, "receipt.png");
    // Picked as a file, the PNG keeps the file kind although it shows among the tiles; its MIME
    // type still comes from the extension.
    EXPECT_EQ(saved.attachments[1].kind, AttachmentKind::file);
    EXPECT_EQ(saved.attachments[1].mime, "image/png");
    EXPECT_EQ(saved.attachments[2].sizeBytes, FileRules::maxBytes);
    EXPECT_EQ(await(controller->loadAttachment(saved.attachments[1].id)), png());
    expectEveryAttachmentDecrypts(dataKey());
}

// The photo path refuses a GIF by its type, and choosing the camera gives "Couldn't load the
// image". A PNG from the library becomes a tile and is stored with the image kind.
TEST_F(ArchiveEditScreenTest, PhotosFollowThePhotoRulesAndTheCameraIsNotThere)
{
    open();
    dialogs.willChoosePhotoSource(PhotoSource::library);
    dialogs.willPickPhoto(pickable("anim.gif", 100, "GIF89a"));
    click("addPhotoTile");
    ASSERT_TRUE(becomes([&] { return dialogs.scriptDone(); }, true));
    ASSERT_TRUE(becomes([&] { return snackShown("Images must be jpg or png"); }, true));
    EXPECT_TRUE(tileNames().isEmpty());

    dialogs.willChoosePhotoSource(PhotoSource::camera);
    click("addPhotoTile");
    ASSERT_TRUE(becomes([&] { return snackShown("Couldn't load the image"); }, true));
    EXPECT_TRUE(tileNames().isEmpty());

    dialogs.willChoosePhotoSource(PhotoSource::library);
    dialogs.willPickPhoto(pickable("cat.png", 0, png()));
    click("addPhotoTile");
    ASSERT_TRUE(becomes([&] { return tileNames(); }, QStringList{"cat.png"}));
    type("archiveTitleField", "Cat");
    click("archiveFooterSaveButton");
    ASSERT_TRUE(becomes([&] { return !pageOpen(); }, true));
    ASSERT_EQ(only().attachments.size(), 1);
    EXPECT_EQ(only().attachments[0].kind, AttachmentKind::image);
}

// Typing and adding a picture rebuild the tiles, yet loadsOf shows that the kept photo was
// decrypted exactly once.
TEST_F(ArchiveEditScreenTest, KeptPhotosAreDecryptedOncePerEditor)
{
    const Attachment photo = storedFile("photo.png", png());
    const ArchiveEntry item = stored("Photo", {photo});
    open(item.id);
    ASSERT_TRUE(becomes(
        [&] { return !editor()->images().value(0).toMap().value("source").toString().isEmpty(); },
        true));
    for (const char* typed : {"a", "ab", "abc #tag"})
        type("descriptionField", typed);
    editor()->addPending({.bytes = png(), .name = "more.png", .ext = "png", .size = png().size()});
    ASSERT_TRUE(becomes([&] { return tileNames(); }, (QStringList{"photo.png", "more.png"})));
    EXPECT_EQ(editor()->loadsOf(photo.id), 1);
}

// The tiles are made anew when a picture is added and again when its picture has been decoded: the
// tile, or its remove button, that had the keyboard focus has it after both. The remove button
// takes Space as a click.
TEST_F(ArchiveEditScreenTest, TheFocusStaysOnAPictureTileOrItsRemoveButtonWhileAddedPicturesArrive)
{
    open(stored("Photo", {storedFile("photo.png", png())}).id);
    const auto drawn = [&](int row) { return !editor()->images().value(row).toMap().value("source").toString().isEmpty(); };
    ASSERT_TRUE(becomes([&] { return drawn(0); }, true));
    // For each case an item gets the focus and a picture is added. The focus is checked right
    // after the add and again once the new picture is drawn. row follows the added tile, at 1 and
    // then 2.
    const std::pair<const char*, const char*> cases[] = {{"imageTile:photo.png", "more.png"},
                                                         {"removeImage:photo.png", "last.png"}};
    int row = 0;
    for (const auto& [focused, added] : cases) {
        SCOPED_TRACE(focused);
        find(focused)->forceActiveFocus(Qt::TabFocusReason);
        editor()->addPending({.bytes = png(), .name = added, .ext = "png", .size = png().size()});
        EXPECT_EQ(focusedName(window).toStdString(), focused);
        ++row;
        ASSERT_TRUE(becomes([&] { return drawn(row); }, true));
        EXPECT_EQ(focusedName(window).toStdString(), focused);
    }
    // removeImage:photo.png has the focus from the last case, so Space removes photo.png and
    // leaves the two added pictures.
    pressKey(Qt::Key_Space);
    ASSERT_TRUE(becomes([&] { return tileNames(); }, (QStringList{"more.png", "last.png"})));
}

TEST_F(ArchiveEditScreenTest, APictureThatCannotBeShownIsMarkedAndGreyOnesWithGammaAreShown)
{
    Attachment missing = storedFile("missing.png", png());
    // The attachment stays in the entry but its stored file is deleted, so loading it fails.
    await(controller->attachmentStore().deleteAttachment(missing.id));
    // 4800x3600 at 8 bytes a pixel is more than Qt's default decode limit of 128 MB.
    const ArchiveEntry item = stored("Pictures", {storedFile("grey.png", greyWithGamma({1600, 1200})),
                                                  storedFile("grey-clear.png", greyWithGamma({4800, 3600}, true)),
                                                  storedFile("broken.png", "not a picture"), missing,
                                                  storedFile("photo.png", png())});
    open(item.id);
    // A name that is not found gives index -1, for which value returns an empty map.
    const auto tile = [this](const QString& name) { return editor()->images().value(int(tileNames().indexOf(name))).toMap(); };
    const auto marked = [this](const QString& name) {
        const QQuickItem* found = find("imageTile:" + name);
        return found && isShown(found->findChild<QQuickItem*>(QStringLiteral("thumbUnreadable")));
    };
    ASSERT_TRUE(becomes([&] { return tile("photo.png").value("source").toString().isEmpty(); }, false));
    for (const QString& name : {QStringLiteral("broken.png"), QStringLiteral("missing.png")}) {
        SCOPED_TRACE(name.toStdString());
        // Bytes that are not a picture and a stored file that is missing are treated alike: the
        // tile is flagged unreadable and shows its thumbUnreadable child.
        ASSERT_TRUE(becomes([&] { return tile(name).value("unreadable").toBool(); }, true));
        ASSERT_TRUE(becomes([&] { return marked(name); }, true));
    }
    EXPECT_FALSE(marked(QStringLiteral("photo.png")));

    const std::pair<QString, QSize> greys[] = {{QStringLiteral("grey.png"), QSize(1600, 1200)},
                                               {QStringLiteral("grey-clear.png"), QSize(4096, 3072)}};
    for (const auto& grey : greys) {
        // Plain names: the lambdas below cannot capture a structured binding under clang 14.
        const QString& name = grey.first;
        const QSize& previewSize = grey.second;
        SCOPED_TRACE(name.toStdString());
        // Decoded, or given up on.
        ASSERT_TRUE(becomes([&] { return !tile(name).value("source").toString().isEmpty() || tile(name).value("unreadable").toBool(); }, true));
        EXPECT_FALSE(tile(name).value("unreadable").toBool());
        EXPECT_FALSE(marked(name));

        click("imageTile:" + name);
        // Image.Ready
        ASSERT_TRUE(becomes([&] { return find("previewImage") ? find("previewImage")->property("status").toInt() : -1; }, 1));
        EXPECT_FALSE(shown("previewUnavailable"));
        EXPECT_EQ(find("previewImage")->property("sourceSize").toSize(), previewSize);
        click("previewCloseButton");
        ASSERT_TRUE(becomes([&] { return find("imagePreviewPage") == nullptr; }, true));
    }
}

TEST_F(ArchiveEditScreenTest, APhotoOpensInThePreviewAndClosingItOpensNothingElse)
{
    const Attachment photo = storedFile("photo.png", png());
    const ArchiveEntry item = stored("Photo", {photo});
    open(item.id);
    ASSERT_TRUE(becomes(
        [&] { return !editor()->images().value(0).toMap().value("source").toString().isEmpty(); },
        true));
    click("imageTile:photo.png");
    ASSERT_TRUE(becomes([&] { return find("imagePreviewPage") != nullptr; }, true));
    ASSERT_TRUE(becomes([&] { return text("previewTitle"); }, QStringLiteral("photo.png")));
    click("previewCloseButton");
    ASSERT_TRUE(becomes([&] { return find("imagePreviewPage") == nullptr; }, true));
    // Closed, and nothing opened in its place (the picture once came back as a PDF preview).
    QTest::qWait(100);
    EXPECT_EQ(find("pdfPreviewPage"), nullptr);
}

TEST_F(ArchiveEditScreenTest, ExportWritesThePickedBytesWhereTheUserChose)
{
    open();
    const QByteArray pdf = "%PDF-1.4 exported";
    dialogs.willPickFiles(QStringList{pickable("doc.pdf", 0, pdf)});
    click("chooseFilesButton");
    ASSERT_TRUE(becomes([&] { return fileNames(); }, QStringList{"doc.pdf"}));
    // The folder is made first, because the save dialog only hands back a path.
    const QString target = picks.filePath("out/doc-copy.pdf");
    QDir().mkpath(picks.filePath("out"));
    dialogs.willPickSavePath(target);
    click("file:doc.pdf:Export");
    ASSERT_TRUE(becomes([&] { return snackShown("File saved."); }, true));
    EXPECT_EQ(fileBytes(target), pdf);
}

// In a window too low for the whole form, each control Tab reaches shows, down the form and back
// up; Tab leaves the description field, typing nothing into it.
TEST_F(ArchiveEditScreenTest, TabKeepsTheFocusedControlInViewInALowWindow)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    const ArchiveEntry item = stored(
        "Docs", {storedFile("c.png", png), storedFile("a.pdf", "%PDF-1.4"), storedFile("b.txt", "b")});
    // 480x520 is too low for the whole form, so reaching some of the controls means scrolling.
    window->resize(480, 520);
    ASSERT_NE(open(item.id), nullptr);
    QQuickItem* form = find("archiveForm");
    ASSERT_NE(form, nullptr);
    // The expected Tab order: the title, the picture tile and its remove button, the add-photo
    // tile, the description, the category picker, each file's Export and Remove, and then the file
    // chooser.
    const QStringList order{"archiveTitleField",   "imageTile:c.png",       "removeImage:c.png", "addPhotoTile",
                            "descriptionField",    "archiveCategoryPicker", "file:a.pdf:Export", "file:a.pdf:Remove",
                            "file:b.txt:Export",   "file:b.txt:Remove",     "chooseFilesButton"};
    // The tiles are made anew when the picture has been decrypted: the walk starts after that.
    ASSERT_TRUE(becomes([&] {
        QQuickItem* tile = find("imageTile:c.png");
        return tile && !tile->property("source").toUrl().isEmpty();
    }, true));
    // The focus starts on the first control with the Tab reason, as if Tab had brought it there.
    find(order.first())->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_NO_FATAL_FAILURE(tabThrough(window, form, order));
    // The description is still the stored "about it", so the Tab presses typed nothing into it.
    EXPECT_EQ(text("descriptionField"), "about it");
}

} // namespace
