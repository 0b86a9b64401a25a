// The interface-language sheet: its rows, the check mark and what a tap sets.

#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"

#include "support/qml_harness.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

// Each test gets a fresh window holding the picker, and an in-memory language choice wired into
// the localizations singleton.
class LanguagePickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fixes the system locale to US English, so "System default" resolves to "en" and the rows
        // start in English whatever the machine's locale is.
        AppLocalizations::instance()->setSystemLocale(QLocale(QStringLiteral("en_US")));
        AppLocalizations::instance()->setChoiceSource(&choice);
        window = harness.load(R"(
            import QtQuick
            import QtQuick.Controls as QQC2
            import Quorin
            QQC2.ApplicationWindow {
                width: 500; height: 600
                property alias picker: picker
                LanguagePicker { id: picker }
            }
        )");
        ASSERT_NE(window, nullptr);
        picker = window->property("picker").value<QObject*>();
    }
    // The singleton outlives the fixture, so it is detached before choice is destroyed. Otherwise
    // the next test would start with a pointer to a dead object.
    void TearDown() override { AppLocalizations::instance()->setChoiceSource(nullptr); }

    void openPicker()
    {
        // open is invoked by name. The wait is for opened, which turns true only when the sheet
        // has finished opening.
        QMetaObject::invokeMethod(picker, "open");
        ASSERT_TRUE(harness.waitFor([&] { return picker->property("opened").toBool(); }));
    }

    // Rows are found by objectName, for example languageRow_ko, and the result is null if the
    // sheet has not created that row.
    QQuickItem* row(const char* code) const { return harness.find(QStringLiteral("languageRow_") + QString::fromLatin1(code)); }

    QStringList checkedRows() const
    {
        QStringList checked;
        // A missing row fails the test, but the loop goes on checking the others.
        for (const char* code : {"system", "en", "ko", "vi", "ja"}) {
            QQuickItem* r = row(code);
            EXPECT_NE(r, nullptr) << code;
            if (r && r->findChild<QQuickItem*>(QStringLiteral("checkMark"))->isVisible())
                checked << QString::fromLatin1(code);
        }
        return checked;
    }

    MemoryLanguageChoice choice;
    test::QmlHarness harness;
    QQuickWindow* window = nullptr;
    QObject* picker = nullptr;
};

TEST_F(LanguagePickerTest, listsSystemDefaultThenTheFourLanguagesInTheirOwnNames)
{
    openPicker();
    const std::pair<const char*, const char*> rows[] = {
        {"system", "System default"}, {"en", "English"}, {"ko", "한국어"}, {"vi", "Tiếng Việt"}, {"ja", "日本語"}};
    // Starts below any real y so the first row passes. Each later row must lie strictly below the
    // one before, which proves the order.
    qreal lastY = -1;
    for (const auto& [code, name] : rows) {
        QQuickItem* r = row(code);
        ASSERT_NE(r, nullptr) << code;
        EXPECT_EQ(r->property("modelData").toMap().value(QStringLiteral("name")).toString(), QString::fromUtf8(name));
        EXPECT_GT(r->y(), lastY) << "in order";
        lastY = r->y();
    }
    EXPECT_EQ(checkedRows(), QStringList{QStringLiteral("system")});
}

TEST_F(LanguagePickerTest, tappingALanguageSetsItAndClosesTheSheet)
{
    openPicker();
    harness.click(row("ko"));
    EXPECT_EQ(choice.chosenLanguage(), std::optional<QString>(QStringLiteral("ko")));
    EXPECT_EQ(AppLocalizations::instance()->language(), QStringLiteral("ko"));
    EXPECT_TRUE(harness.waitFor([&] { return !picker->property("visible").toBool(); }));

    // The sheet now speaks Korean, checks Korean; choosing it again sets it again.
    openPicker();
    EXPECT_EQ(checkedRows(), QStringList{QStringLiteral("ko")});
    // The sheet's own labels follow the new language, while the language rows keep their own
    // names.
    EXPECT_EQ(row("system")->property("modelData").toMap().value(QStringLiteral("name")).toString(),
              QStringLiteral("시스템 기본값"));
    harness.click(row("ko"));
    // A second tap on the language already chosen still reaches choose, so the count is 2, not 1.
    EXPECT_EQ(choice.chooseCount, 2);
    EXPECT_TRUE(harness.waitFor([&] { return !picker->property("visible").toBool(); }));

    // System default removes the choice.
    openPicker();
    harness.click(row("system"));
    EXPECT_EQ(choice.chosenLanguage(), std::nullopt);
    // With the choice removed, the language falls back to the en_US system locale set in SetUp.
    EXPECT_EQ(AppLocalizations::instance()->language(), QStringLiteral("en"));
}

// Tab goes down the rows with the focus ring on the one it reached; Return or Space chooses it.
TEST_F(LanguagePickerTest, keysReachAndChooseARow)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        openPicker();
        for (const char* code : {"system", "en", "ko"}) {
            harness.pressKey(Qt::Key_Tab);
            ASSERT_TRUE(row(code)->hasActiveFocus()) << code;
            EXPECT_TRUE(row(code)->findChild<QQuickItem*>(QStringLiteral("focusRing"))->isVisible()) << code;
        }
        harness.pressKey(key);
        EXPECT_EQ(choice.chosenLanguage(), std::optional<QString>(QStringLiteral("ko")));
        EXPECT_TRUE(harness.waitFor([&] { return !picker->property("visible").toBool(); }));
        // Resets to English so the next pass starts with Korean not chosen, and its check again
        // proves that the key set it.
        choice.choose(QStringLiteral("en"));
    }
}

TEST_F(LanguagePickerTest, aStoredCodeOutsideTheFourChecksNothing)
{
    choice.choose(QStringLiteral("fr"));
    openPicker();
    EXPECT_EQ(checkedRows(), QStringList{});
    // An unknown stored code leaves the resolved language at the system locale's "en".
    EXPECT_EQ(AppLocalizations::instance()->language(), QStringLiteral("en"));
}

} // namespace
} // namespace quorin
