// The font: loaded from the fetched folder when there, the system font otherwise; its licence text
// ships as an asset.

#include "widgets/app_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(AppFonts, aFolderWithoutFontsLeavesTheSystemFont)
{
    // The folder holds a file with the font's name but bytes that are not a font, so loading from
    // it must fail.
    QTemporaryDir empty;
    QFile junk(empty.filePath(QStringLiteral("Pretendard-Regular.otf")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a font");
    junk.close();
    EXPECT_FALSE(AppFonts::loadFrom(empty.path()));
    // A path that does not exist must fail too.
    EXPECT_FALSE(AppFonts::loadFrom(empty.filePath(QStringLiteral("missing"))));
}

TEST(AppFonts, loadsPretendardWhenFetched)
{
    // QUORIN_SOURCE_DIR is a string literal joined at compile time to the folder name; without the
    // fetched font file the test is skipped, not failed.
    const QString folder = QStringLiteral(QUORIN_SOURCE_DIR "/build-fonts");
    if (!QFile::exists(folder + QStringLiteral("/Pretendard-Regular.otf")))
        GTEST_SKIP() << "scripts/install-deps has not fetched the font";
    EXPECT_TRUE(AppFonts::load());
    // Checks that the family and a heavy style are both registered, not only that load reported
    // success.
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Pretendard")));
    EXPECT_TRUE(QFontDatabase::styles(QStringLiteral("Pretendard")).contains(QStringLiteral("ExtraBold")));
}

TEST(AppFonts, licenceTextIsAnAsset)
{
    // The :/ prefix reads from Qt's resource system, so the licence must be compiled into the
    // program.
    QFile licence(QStringLiteral(":/assets/fonts/Pretendard-OFL.txt"));
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
    const QByteArray text = licence.readAll();
    EXPECT_TRUE(text.contains("SIL OPEN FONT LICENSE Version 1.1"));
    EXPECT_TRUE(text.contains("Reserved Font Name Pretendard"));
}

} // namespace
} // namespace quorin
