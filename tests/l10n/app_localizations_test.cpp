// Which language the interface speaks, and the live switch of the installed texts.

#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"

#include "support/qml_harness.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <optional>

namespace quorin {
namespace {

// Turns a nullable C string into an optional choice. A null pointer means nothing was chosen,
// while an empty string still becomes a present but empty QString, which the resolver must treat
// like no choice (the "" row below).
std::optional<QString> chosen(const char* code)
{
    return code ? std::optional<QString>(QString::fromLatin1(code)) : std::nullopt;
}

// Does the same for the system locale. Null gives no locale at all; otherwise QLocale parses the
// name, so "ja" without a country is a valid input.
std::optional<QLocale> system(const char* name)
{
    return name ? std::optional<QLocale>(QLocale(QString::fromLatin1(name))) : std::nullopt;
}

TEST(AppLocalizations, resolvesTheLanguageFromChoiceAndSystem)
{
    struct Case
    {
        const char* chosen;
        const char* system;
        const char* expected;
    };
    // These rows pin down the rule: a chosen code among en, ko, vi and ja wins. Otherwise the
    // system locale's language is used if it is one of the four, with the country ignored, and
    // anything else falls back to "en". For example, "fr" with ko_KR: "fr" is not supported, so
    // ko_KR decides and gives "ko"; "fr" with de_DE gives "en".
    const Case cases[] = {
        {nullptr, "ko_KR", "ko"},   // system language, country ignored
        {nullptr, "fr_FR", "en"},   // unsupported system language
        {nullptr, nullptr, "en"},   // no system locale
        {"ja", "en_US", "ja"},      // the choice wins
        {"vi", "ko_KR", "vi"},
        {"en", "ja_JP", "en"},
        {"fr", "ko_KR", "ko"},      // a stored code outside the four counts as no choice
        {"fr", "de_DE", "en"},
        {"", "ja_JP", "ja"},
        {nullptr, "vi_VN", "vi"},
        {nullptr, "ja", "ja"},
        {nullptr, "zh_Hant_TW", "en"},
    };
    for (const Case& c : cases) {
        // Labels each row's failures with its inputs, writing "none" for a null pointer.
        SCOPED_TRACE(std::string(c.chosen ? c.chosen : "none") + " / " + (c.system ? c.system : "none"));
        EXPECT_EQ(AppLocalizations::resolveLanguage(chosen(c.chosen), system(c.system)),
                  QString::fromLatin1(c.expected));
    }
}

TEST(AppLocalizations, supportsTheFourLanguagesWhateverTheCountry)
{
    // en_GB and en_US both count, so only the language part of the locale matters; the "C" locale
    // has no supported language.
    for (const char* name : {"ko_KR", "ja", "vi_VN", "en_GB", "en_US"})
        EXPECT_TRUE(AppLocalizations::isSupported(QLocale(QString::fromLatin1(name)))) << name;
    for (const char* name : {"fr", "C", "zh_CN"})
        EXPECT_FALSE(AppLocalizations::isSupported(QLocale(QString::fromLatin1(name)))) << name;
    // QStringList equality depends on order, so the order en, ko, vi, ja is part of what is
    // checked.
    EXPECT_EQ(AppLocalizations::supportedLanguages(),
              (QStringList{QStringLiteral("en"), QStringLiteral("ko"), QStringLiteral("vi"), QStringLiteral("ja")}));
}

// AppLocalizations is a single process-wide instance, so each test starts it from the same state:
// an en_US system locale, with this fixture's in-memory choice as the source.
class LiveSwitch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        l10n = AppLocalizations::instance();
        l10n->setSystemLocale(QLocale(QStringLiteral("en_US")));
        l10n->setChoiceSource(&choice);
    }
    // The source is detached before the fixture, and with it the choice member, is destroyed. The
    // system locale goes back to en_US for whatever test runs next.
    void TearDown() override
    {
        l10n->setChoiceSource(nullptr);
        l10n->setSystemLocale(QLocale(QStringLiteral("en_US")));
    }

    MemoryLanguageChoice choice;
    AppLocalizations* l10n = nullptr;
};

TEST_F(LiveSwitch, aChoiceInstallsItsTextsAndRetranslatesQml)
{
    test::QmlHarness harness;
    harness.load(R"(
        import QtQuick
        import Quorin
        Window {
            width: 200; height: 100
            Text { objectName: "title"; text: qsTrId("app.name") }
            Text { objectName: "language"; text: AppLocalizations.language }
        }
    )");
    // find looks items up by objectName; without the title item the remaining checks would
    // dereference null, hence ASSERT.
    QQuickItem* title = harness.find(QStringLiteral("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Quorin"));

    QSignalSpy changed(l10n, &AppLocalizations::languageChanged);
    choice.choose(QStringLiteral("ko"));
    // One choice gives exactly one languageChanged, the signal that QML bindings on language
    // re-evaluate from.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(l10n->language(), QStringLiteral("ko"));
    EXPECT_EQ(qtTrId("app.name"), QStringLiteral("쿼린?"));
    // The qsTrId binding in QML shows the new text without a reload, so the engine itself was
    // retranslated, not only a translator installed.
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("쿼린?"));
    EXPECT_EQ(harness.find(QStringLiteral("language"))->property("text").toString(), QStringLiteral("ko"));

    choice.choose(QStringLiteral("ja"));
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("クオリン"));
    choice.choose(QStringLiteral("vi"));
    // Vietnamese keeps the English app name, so the title changes back from the Japanese form.
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Quorin"));
    EXPECT_EQ(qtTrId("common.new"), QStringLiteral("MỚI"));

    // Back to the system language.
    choice.choose(std::nullopt);
    // With the choice cleared, the en_US system locale from SetUp decides again.
    EXPECT_EQ(l10n->language(), QStringLiteral("en"));
    EXPECT_EQ(qtTrId("common.new"), QStringLiteral("NEW"));
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Quorin"));
}

TEST_F(LiveSwitch, theSystemLanguageDecidesWithoutAChoice)
{
    l10n->setSystemLocale(QLocale(QStringLiteral("ko_KR")));
    // No choice is stored in this test, so a Korean system locale alone switches the language.
    EXPECT_EQ(l10n->language(), QStringLiteral("ko"));
    // "common.new" keeps the English word in Korean while "reset.word" is translated, so this pair
    // covers both a fixed text and a translated one.
    EXPECT_EQ(qtTrId("common.new"), QStringLiteral("NEW"));
    EXPECT_EQ(qtTrId("reset.word"), QStringLiteral("초기화"));
    // No system locale at all falls back to English.
    l10n->setSystemLocale(std::nullopt);
    EXPECT_EQ(l10n->language(), QStringLiteral("en"));
}

TEST_F(LiveSwitch, chooseLanguageFromQmlForwardsToTheSource)
{
    l10n->chooseLanguage(QStringLiteral("ja"));
    EXPECT_EQ(choice.chosenLanguage(), chosen("ja"));
    EXPECT_EQ(l10n->chosenLanguageText(), QStringLiteral("ja"));
    // An empty string from QML clears the stored choice to nullopt rather than storing an empty
    // code.
    l10n->chooseLanguage(QString());
    EXPECT_EQ(choice.chosenLanguage(), std::nullopt);
    EXPECT_EQ(l10n->chosenLanguageText(), QString());
}

// Qt's own texts (the file dialog's labels and buttons, its sizes and dates) follow the language
// with ours; what Qt's catalogues lack (all of Vietnamese) comes from our own table.
TEST_F(LiveSwitch, qtsOwnCataloguesAndLocaleSwitchWithOurs)
{
    // Looks up Qt's own translation contexts directly; the third argument selects one entry among
    // several that share the same source text.
    const auto qtText = [](const char* context, const char* text, const char* disambiguation = nullptr) {
        return QCoreApplication::translate(context, text, disambiguation);
    };
    choice.choose(QStringLiteral("ko"));
    EXPECT_EQ(qtText("QPlatformTheme", "Cancel"), QStringLiteral("취소"));
    EXPECT_EQ(qtText("QFileDialog", "File &name:"), QStringLiteral("파일 이름(&N):"));
    EXPECT_EQ(qtText("QAbstractFileIconProvider", "Folder", "All other platforms"), QStringLiteral("폴더"));
    // The default QLocale follows too, and Qt uses it for sizes and dates.
    EXPECT_EQ(QLocale().language(), QLocale::Korean);

    choice.choose(QStringLiteral("ja"));
    EXPECT_EQ(qtText("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    EXPECT_EQ(qtText("QAbstractFileIconProvider", "Folder", "All other platforms"), QStringLiteral("フォルダー"));
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);

    // Debian ships no Vietnamese catalogue of Qt's.
    choice.choose(QStringLiteral("vi"));
    EXPECT_EQ(qtText("QPlatformTheme", "Cancel"), QStringLiteral("Hủy"));
    EXPECT_EQ(qtText("QFileDialog", "File &name:"), QStringLiteral("&Tên tệp:"));
    EXPECT_EQ(qtText("QFileDialog", "&Choose"), QStringLiteral("&Chọn"));
    EXPECT_EQ(qtText("QFileSystemModel", "Date Modified"), QStringLiteral("Ngày sửa đổi"));
    EXPECT_EQ(QLocale().language(), QLocale::Vietnamese);

    choice.choose(std::nullopt);
    // With no choice and an English system, Qt's texts come back as their untranslated source
    // strings.
    EXPECT_EQ(qtText("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(qtText("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
}

} // namespace
} // namespace quorin
