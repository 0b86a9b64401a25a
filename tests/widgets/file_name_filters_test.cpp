// The file dialogs' filters offer a file whatever the case of its extension.

#include "widgets/file_name_filters.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace quorin;

TEST(FileNameFilters, everyCaseOfAnExtensionMatches)
{
    EXPECT_EQ(caseInsensitivePattern(QStringLiteral("pdf")), QStringLiteral("*.[pP][dD][fF]"));
    EXPECT_EQ(caseInsensitivePattern(QStringLiteral("7z")), QStringLiteral("*.7[zZ]"));
    const QStringList filters = fileNameFilters(QStringLiteral("Files"), {QStringLiteral("pdf"), QStringLiteral("jpeg")});
    ASSERT_EQ(filters.size(), 1);
    EXPECT_EQ(filters.first(), QStringLiteral("Files (*.[pP][dD][fF] *.[jJ][pP][eE][gG])"));
    // What Qt's own dialog does with a filter: wildcard matching of the file names.
    const QStringList patterns{caseInsensitivePattern(QStringLiteral("pdf")), caseInsensitivePattern(QStringLiteral("jpeg"))};
    for (const char* name : {"scan.pdf", "SCAN.PDF", "Scan.Pdf", "photo.JPEG"})
        EXPECT_TRUE(QDir::match(patterns, QString::fromLatin1(name))) << name;
    for (const char* name : {"scan.pdf.txt", "pdf", "photo.jpg"})
        EXPECT_FALSE(QDir::match(patterns, QString::fromLatin1(name))) << name;
    EXPECT_TRUE(fileNameFilters(QStringLiteral("Files"), {}).isEmpty());
}
