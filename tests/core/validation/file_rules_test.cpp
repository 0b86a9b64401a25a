/*
 * Checks the static helpers of FileRules against tables of cases: extOf takes the text after the
 * last dot in lower case, validate judges a name, a byte size and an AttachmentSource together,
 * and mimeFor maps an extension to a media type. Each row is checked with EXPECT_EQ, which prints
 * the row's input when it fails, and the remaining rows still run.
 */
#include "core/validation/file_rules.h"

#include <gtest/gtest.h>

using quorin::AttachmentSource;
using quorin::FileError;
using quorin::FileRules;

TEST(FileRulesTest, ExtensionIsAfterTheLastDotLowerCased)
{
    // A name that ends in a dot, or has no dot, yields an empty extension. A leading dot makes the
    // rest of the name the extension, so a hidden-style name still has one.
    const std::pair<QString, QString> cases[] = {
        {"REPORT.PDF", "pdf"}, {"archive.tar.gz", "gz"}, {"README", ""},
        {"trailing.", ""}, {".hidden", "hidden"}, {"photo.JpEg", "jpeg"}, {"", ""},
    };
    for (const auto& [name, ext] : cases)
        EXPECT_EQ(FileRules::extOf(name), ext) << name.toStdString();
}

TEST(FileRulesTest, ValidateBySourceAndSize)
{
    // The size limit the table pivots on: a size equal to it passes and one byte more gives
    // tooLarge.
    constexpr qint64 limit = 10'485'760;
    struct Case
    {
        QString name;
        qint64 size;
        AttachmentSource source;
        std::optional<FileError> error;
    };
    // The file rows accept pdf, jpg, jpeg, png, zip and rar in any case and refuse gif, mov and
    // names without a usable extension. Only the last dot counts, so archive.tar.gz is judged as
    // gz. The camera rows accept jpg, jpeg and png but refuse pdf, zip and heic.
    const Case cases[] = {
        {"REPORT.PDF", limit, AttachmentSource::file, std::nullopt},
        {"REPORT.PDF", limit + 1, AttachmentSource::file, FileError::tooLarge},
        {"empty.zip", 0, AttachmentSource::file, std::nullopt},
        {"scan.jpg", 100, AttachmentSource::file, std::nullopt},
        {"scan.jpeg", 100, AttachmentSource::file, std::nullopt},
        {"shot.png", 100, AttachmentSource::file, std::nullopt},
        {"notes.RAR", 100, AttachmentSource::file, std::nullopt},
        {"archive.tar.gz", 100, AttachmentSource::file, FileError::badFormat},
        {"README", 100, AttachmentSource::file, FileError::badFormat},
        {"anim.gif", 100, AttachmentSource::file, FileError::badFormat},
        {"pdf", 100, AttachmentSource::file, FileError::badFormat},
        // The format is judged first: a large file of a wrong type is a bad format.
        {"movie.mov", limit + 1, AttachmentSource::file, FileError::badFormat},
        {"IMG_0001.PNG", 100, AttachmentSource::camera, std::nullopt},
        {"IMG_0001.jpeg", limit, AttachmentSource::camera, std::nullopt},
        {"IMG_0001.jpg", limit + 1, AttachmentSource::camera, FileError::tooLarge},
        {"scan.pdf", 100, AttachmentSource::camera, FileError::badFormat},
        {"photos.zip", 100, AttachmentSource::camera, FileError::badFormat},
        {"IMG_0001.heic", 100, AttachmentSource::camera, FileError::badFormat},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileRules::validate(c.name, c.size, c.source), c.error)
            << c.name.toStdString() << " " << c.size << " camera=" << (c.source == AttachmentSource::camera);
}

TEST(FileRulesTest, MimeTypeByExtension)
{
    // Extensions match regardless of case. Anything not listed, including an empty extension,
    // falls back to application/octet-stream.
    const std::pair<QString, QString> cases[] = {
        {"jpg", "image/jpeg"}, {"JPG", "image/jpeg"}, {"jpeg", "image/jpeg"},
        {"png", "image/png"}, {"Pdf", "application/pdf"}, {"zip", "application/zip"},
        {"rar", "application/vnd.rar"}, {"gif", "application/octet-stream"},
        {"", "application/octet-stream"},
    };
    for (const auto& [ext, mime] : cases)
        EXPECT_EQ(FileRules::mimeFor(ext), mime) << ext.toStdString();
}
