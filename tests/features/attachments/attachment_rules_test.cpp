// The shared attachment rules: size labels, merging recognised text, reading a picked file only
// after its size passed, and which names another application may open.

#include "features/attachments/attachment_actions.h"
#include "features/attachments/attachment_picks.h"
#include "features/attachments/ocr_text_merge.h"
#include "features/attachments/size_label.h"

#include "support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


using namespace quorin;

namespace {

TEST(SizeLabel, WholeKilobytesBelowAMebibyteAndOneDecimalFromIt)
{
    // 1,536 bytes is 1.5 KiB and reads 2KB, 512 reads 1KB, and 1,048,575 is one byte short of a
    // mebibyte so it still reads 1024KB; from 1,048,576 the label switches to MB with one decimal.
    const std::pair<qint64, const char*> cases[] = {
        // Only an empty file reads 0KB: a small one is not rounded down to nothing.
        {0, "0KB"},          {1, "1KB"},            {138, "1KB"},           {500, "1KB"},
        {512, "1KB"},        {1'536, "2KB"},
        {1'048'575, "1024KB"}, {1'048'576, "1.0MB"}, {1'572'864, "1.5MB"}, {10'485'760, "10.0MB"},
    };
    for (const auto& [bytes, label] : cases)
        EXPECT_EQ(sizeLabel(bytes), QString::fromLatin1(label)) << bytes;
}

TEST(MergeOcrText, AppendsTrimmedTextOnANewLine)
{
    struct Case
    {
        const char* existing;
        const char* ocr;
        const char* merged;
    };
    const Case cases[] = {
        {"Receipt", "  12,000 won \n", "Receipt\n12,000 won"},
        {"   \n ", " total ", "total"},
        {"Receipt", " \n\t ", "Receipt"},
        {"Receipt\n\n  \n", "total", "Receipt\ntotal"},
        {"", "total", "total"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mergeOcrText(QString::fromUtf8(c.existing), QString::fromUtf8(c.ocr)), QString::fromUtf8(c.merged))
            << c.existing;
}

class PickedFile : public ::testing::Test
{
protected:
    // Creates the file at the requested size; the checks are non-fatal, so a failed write shows up
    // again when the file is read.
    QString write(const QString& name, qint64 size)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size)); // sparse: nothing is written
        return path;
    }
    QTemporaryDir dir;
};

/// Bytes this process has read through read() and its kin so far (/proc/self/io "rchar").
qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

TEST_F(PickedFile, AFourGibibyteFileIsRefusedWithoutBeingRead)
{
    const QString path = write(QStringLiteral("huge.pdf"), 4LL * 1024 * 1024 * 1024);
    const qint64 before = bytesReadSoFar();
    // Without /proc the read count cannot be measured, so the test stops here rather than
    // comparing against -1.
    ASSERT_GE(before, 0);
    auto read = test::await(readPickedFile(path, QStringLiteral("huge.pdf"), AttachmentSource::file));
    ASSERT_TRUE(std::holds_alternative<FileError>(read));
    EXPECT_EQ(std::get<FileError>(read), FileError::tooLarge);
    // Reading the 4 GiB contents would add about four billion to rchar; less than 1 MiB shows the
    // size was checked before any contents were read.
    EXPECT_LT(bytesReadSoFar() - before, 1024 * 1024);
}

TEST_F(PickedFile, TheLimitIsInclusiveAndTheExtensionComesFirst)
{
    // 10,485,760 bytes is exactly 10 MiB and is accepted and read in full, while one byte more is
    // refused, so the limit includes its own value.
    auto exact = test::await(readPickedFile(write(QStringLiteral("SCAN.PDF"), 10'485'760), QStringLiteral("SCAN.PDF"),
                                            AttachmentSource::file));
    ASSERT_TRUE(std::holds_alternative<PendingAttachment>(exact));
    const auto& pending = std::get<PendingAttachment>(exact);
    EXPECT_EQ(pending.size, 10'485'760);
    EXPECT_EQ(pending.bytes.size(), 10'485'760);
    // The upper-case SCAN.PDF gives a lower-case extension.
    EXPECT_EQ(pending.ext, QStringLiteral("pdf"));
    EXPECT_EQ(pending.kind, AttachmentKind::file);

    auto over = test::await(readPickedFile(write(QStringLiteral("b.pdf"), 10'485'761), QStringLiteral("b.pdf"),
                                           AttachmentSource::file));
    EXPECT_EQ(std::get<FileError>(over), FileError::tooLarge);
    // A photo's name decides before its size: a large HEIC is a format refusal.
    auto heic = test::await(readPickedFile(write(QStringLiteral("p.heic"), 20'000'000), QStringLiteral("p.heic"),
                                           AttachmentSource::camera));
    EXPECT_EQ(std::get<FileError>(heic), FileError::badFormat);
    auto photo = test::await(readPickedFile(write(QStringLiteral("p.PNG"), 10), QStringLiteral("p.PNG"),
                                            AttachmentSource::camera));
    // A camera pick with an accepted image name becomes an image, whatever the case of its
    // extension.
    EXPECT_EQ(std::get<PendingAttachment>(photo).kind, AttachmentKind::image);
}

TEST(DefaultApplication, OnlyAttachmentTypesUnderOneSafeName)
{
    for (const char* name : {"a.pdf", "B.ZIP", "c.rar", "d.jpeg", "e.PNG"})
        EXPECT_TRUE(openableWithDefaultApplication(QString::fromLatin1(name))) << name;
    // Names with a second extension after pdf, with no extension, of a script or page type, or
    // empty are all refused.
    for (const char* name : {"run.sh", "app.desktop", "tool", "x.pdf.exe", "page.html", ""})
        EXPECT_FALSE(openableWithDefaultApplication(QString::fromLatin1(name))) << name;

    // The expected copy names show directory parts dropped, a leading dot or dash and a newline
    // each turned into an underscore, and a name with nothing left replaced by attachment.
    EXPECT_EQ(temporaryCopyName(QStringLiteral("../../home/u/.bashrc.zip")), QStringLiteral("_bashrc.zip"));
    EXPECT_EQ(temporaryCopyName(QStringLiteral("..\\x\\-rf.zip")), QStringLiteral("_rf.zip"));
    EXPECT_EQ(temporaryCopyName(QStringLiteral("a\nb.pdf")), QStringLiteral("a_b.pdf"));
    EXPECT_EQ(temporaryCopyName(QStringLiteral("..")), QStringLiteral("attachment"));
}

} // namespace
