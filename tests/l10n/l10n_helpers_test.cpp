// The message helpers in English (their quoted forms) and the switch to another language.

#include "l10n/app_localizations.h"
#include "l10n/l10n_helpers.h"
#include "l10n/language_choice.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

// Gives each test English by default: an en_US system locale and a source with no language chosen.
class L10nHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppLocalizations::instance()->setSystemLocale(QLocale(QStringLiteral("en_US")));
        AppLocalizations::instance()->setChoiceSource(&choice);
    }
    // The source is detached before the fixture's choice member is destroyed.
    void TearDown() override { AppLocalizations::instance()->setChoiceSource(nullptr); }

    MemoryLanguageChoice choice;
};

TEST_F(L10nHelpersTest, englishMessages)
{
    EXPECT_EQ(L10nHelpers::hintErrorMessage(HintError::empty), QStringLiteral("Please enter a password hint."));
    EXPECT_EQ(L10nHelpers::hintErrorMessage(HintError::invalidChars),
              QStringLiteral("The hint can't contain digits or symbols (letters only)."));
    // The two too-short errors carry different minimums, 4 and 6 characters.
    EXPECT_EQ(L10nHelpers::hintErrorMessage(HintError::tooShortKo),
              QStringLiteral("Please make the hint at least 4 characters."));
    EXPECT_EQ(L10nHelpers::hintErrorMessage(HintError::tooShortEn),
              QStringLiteral("Please make the hint at least 6 characters."));

    // The bad-format message depends on where the attachment comes from: for the camera it names
    // only jpg and png.
    EXPECT_EQ(L10nHelpers::fileErrorMessage(FileError::badFormat, AttachmentSource::camera),
              QStringLiteral("Images must be jpg or png"));
    EXPECT_EQ(L10nHelpers::fileErrorMessage(FileError::badFormat, AttachmentSource::file),
              QStringLiteral("Unsupported format (pdf, jpg, png, zip, rar only)"));
    // The too-large message reads the same for both sources.
    for (auto source : {AttachmentSource::camera, AttachmentSource::file})
        EXPECT_EQ(L10nHelpers::fileErrorMessage(FileError::tooLarge, source), QStringLiteral("Exceeds the 10MB limit"));

    EXPECT_EQ(L10nHelpers::eventKindLabel(EventKind::birthday), QStringLiteral("Birthday"));
    EXPECT_EQ(L10nHelpers::eventKindLabel(EventKind::anniversary), QStringLiteral("Anniversary"));
    EXPECT_EQ(L10nHelpers::eventKindLabel(EventKind::expiry), QStringLiteral("Due date"));
}

TEST_F(L10nHelpersTest, fieldLabelsAndUnknownKeys)
{
    // Known keys map to labels. Any other key, including the empty one and one that differs only
    // in case, comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"title", "Title"},
        {"site", "Site"},
        {"userId", "Login ID"},
        {"password", "Password"},
        {"note", "Notes"},
        {"attachments", "Attachments"},
        {"images", "Images"},
        {"date", "Date"},
        {"category", "Category"},
        {"", ""},
        {"Title", "Title"}, // compared exactly: comes back as given
        {"url", "url"},
    };
    for (const auto& [key, label] : cases)
        EXPECT_EQ(L10nHelpers::fieldLabel(QString::fromLatin1(key)), QString::fromLatin1(label)) << key;
}

TEST_F(L10nHelpersTest, followTheActiveLanguage)
{
    // The helpers read the active language on each call, so a choice made just before takes
    // effect.
    choice.choose(QStringLiteral("ko"));
    EXPECT_EQ(L10nHelpers::fieldLabel(QStringLiteral("category")), QStringLiteral("카테고리"));
    EXPECT_EQ(L10nHelpers::fileErrorMessage(FileError::tooLarge, AttachmentSource::file),
              QStringLiteral("10MB 제한을 초과합니다"));
    choice.choose(QStringLiteral("ja"));
    EXPECT_EQ(L10nHelpers::eventKindLabel(EventKind::birthday), QStringLiteral("誕生日"));
    choice.choose(QStringLiteral("vi"));
    EXPECT_EQ(L10nHelpers::fieldLabel(QStringLiteral("category")), QStringLiteral("Danh mục"));
    // An unknown key passes through unchanged in Vietnamese as well.
    EXPECT_EQ(L10nHelpers::fieldLabel(QStringLiteral("other")), QStringLiteral("other"));
}

} // namespace
} // namespace quorin
