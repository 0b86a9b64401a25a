// The password prompt: its rules, and the real dialog driven like a user would.

#include "l10n/app_localizations.h"
#include "widgets/passphrase_dialog.h"
#include "application/app_singletons.h"
#include "widgets/navigation_dialogs.h"
#include "widgets/navigation_service.h"

#include "support/fake_passphrase_dialog.h" // built here so it keeps matching the interface
#include "support/qml_harness.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <optional>

namespace quorin {
namespace {

// check returns std::nullopt when the texts are accepted and otherwise the message to show; each
// row gives password, confirmation, whether confirmation is asked for, the minimum length and the
// expected result.
TEST(PassphraseDialogState, rules)
{
    (void)AppLocalizations::instance(); // installs the texts, as start-up does
    const QString tooShort1 = QStringLiteral("Enter at least 1 character");
    const QString tooShort8 = QStringLiteral("Enter at least 8 characters");
    const QString mismatch = QStringLiteral("The passwords don't match.");
    struct Case
    {
        QString password;
        QString confirmation;
        bool confirm;
        int minLength;
        std::optional<QString> error;
    };
    const Case cases[] = {
        {{}, {}, false, 1, tooShort1},
        {QStringLiteral("x"), {}, false, 1, std::nullopt},
        {QStringLiteral("1234567"), QStringLiteral("1234567"), true, 8, tooShort8},
        // The length is judged first, so a short password that differs gets the length message.
        {QStringLiteral("1234567"), QStringLiteral("abc"), true, 8, tooShort8},
        {QStringLiteral("12345678"), QStringLiteral("12345679"), true, 8, mismatch},
        {QStringLiteral("12345678"), QStringLiteral("12345678"), true, 8, std::nullopt},
        // Without confirm the second text is ignored.
        {QStringLiteral("12345678"), QStringLiteral("other"), false, 8, std::nullopt},
        // Compared character for character: no trimming, case matters.
        {QStringLiteral("secret "), QStringLiteral("secret"), true, 1, mismatch},
        {QStringLiteral("Secret"), QStringLiteral("secret"), true, 1, mismatch},
        // Counted in UTF-16 code units: four emoji are eight.
        {QStringLiteral("😀😀😀😀"), QStringLiteral("😀😀😀😀"), true, 8, std::nullopt},
        {QStringLiteral("😀😀😀"), QStringLiteral("😀😀😀"), true, 8, tooShort8},
    };
    for (const Case& c : cases) {
        // Labels any failure with both texts of the row.
        SCOPED_TRACE((c.password + QStringLiteral(" / ") + c.confirmation).toStdString());
        EXPECT_EQ(PassphraseDialogState::check(c.password, c.confirmation, c.confirm, c.minLength), c.error);
    }
}

// The length message puts its number in a plural form, so "1 character" and "2 characters" differ
// in English.
TEST(PassphraseDialogState, lengthMessageTakesTheCountsPluralForm)
{
    AppLocalizations* l10n = AppLocalizations::instance();
    const struct
    {
        const char* language;
        int count;
        const char* text;
    } cases[] = {
        {"en", 1, "Enter at least 1 character"},
        {"en", 2, "Enter at least 2 characters"},
        {"en", 12, "Enter at least 12 characters"},
        {"ko", 1, "1자 이상 입력하세요"},
        {"ko", 8, "8자 이상 입력하세요"},
        {"ja", 1, "1文字以上入力してください"},
        {"ja", 8, "8文字以上入力してください"},
        {"vi", 1, "Nhập ít nhất 1 ký tự"},
        {"vi", 8, "Nhập ít nhất 8 ký tự"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        l10n->setSystemLocale(QLocale(QString::fromLatin1(c.language)));
        // Checks the language really switched, so a failure names a wrong language instead of a
        // wrong text.
        ASSERT_EQ(l10n->language(), QString::fromLatin1(c.language));
        // An empty password with the minimum set to the row's count always fails on length, e.g.
        // count 8 in "ko" gives the "8자" text.
        EXPECT_EQ(PassphraseDialogState::check(QString(), QString(), false, c.count),
                  QString::fromUtf8(c.text));
    }
    // The localization object is one instance shared by every test in the process, so English is
    // put back for the tests that compare English texts.
    l10n->setSystemLocale(QLocale(QStringLiteral("en")));
}

TEST(PassphraseDialogState, finishesOnce)
{
    (void)AppLocalizations::instance();
    PassphraseDialogState state;
    QSignalSpy finished(&state, &PassphraseDialogState::finished);
    // A rejected submit returns false, does not finish and leaves the message in errorText.
    EXPECT_FALSE(state.submit(QString(), QString()));
    EXPECT_EQ(state.errorText(), QStringLiteral("Enter at least 1 character"));
    // The accepted text is kept as typed, spaces included.
    EXPECT_TRUE(state.submit(QStringLiteral(" pw "), QString()));
    state.cancel();
    // After the first finish, cancel and any later submit do nothing: one signal only, carrying
    // true and the text.
    EXPECT_FALSE(state.submit(QStringLiteral("again"), QString()));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].toBool(), true);
    EXPECT_EQ(finished[0][1].toString(), QStringLiteral(" pw "));
}

// Runs the real dialog: the app's singletons on the harness engine, an empty window whose content
// item is the navigation's page layer, and the dialog service built on that navigation.
class PassphraseDialogQml : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The app's navigation, which the dialog's QML finishes through (the Navigation singleton).
        navigation = (new AppSingletons(harness.engine(), {}))->navigation();
        window = harness.load(R"(
            import QtQuick
            import QtQuick.Controls as QQC2
            import Quorin
            QQC2.ApplicationWindow { width: 600; height: 600 }
        )");
        ASSERT_NE(window, nullptr);
        // As the app opens it: through the navigation, over the window's content.
        navigation->setPageLayer(window->contentItem());
        // The service is built from the navigation; declared last, it is destroyed before the
        // other members.
        service = std::make_unique<NavigationPassphraseDialogService>(*navigation);
    }

    // Starts the dialog and waits until it exists and reports opened, then hands back the still
    // pending task; EXPECT is used because ASSERT cannot return a value from this function.
    QCoro::Task<std::optional<QString>> open(bool confirm, int minLength = 1)
    {
        auto task = service->showPassphraseDialog(
            {QStringLiteral("Set backup password"), QStringLiteral("This password encrypts the backup file."), confirm,
             minLength});
        EXPECT_TRUE(harness.waitFor([&] {
            auto* dialog = dialogObject();
            return dialog && dialog->property("opened").toBool();
        }));
        return task;
    }

    // Finds the dialog by walking up the password field's QObject parents; null when the field is
    // not found or no ancestor is named passphraseDialog.
    QObject* dialogObject() const
    {
        QQuickItem* field = harness.find(QStringLiteral("passphraseField"));
        // The field's QObject parent chain leads to the dialog.
        for (QObject* o = field; o; o = o->parent()) {
            if (o->objectName() == QLatin1String("passphraseDialog"))
                return o;
        }
        return nullptr;
    }

    QQuickItem* item(const char* name) const { return harness.find(QString::fromLatin1(name)); }
    QString errorText() const
    {
        QQuickItem* error = item("passphraseError");
        // Empty when the label is missing or hidden, so only a shown message counts.
        return error && error->isVisible() ? error->property("text").toString() : QString();
    }

    test::QmlHarness harness;
    QQuickWindow* window = nullptr;
    NavigationService* navigation = nullptr;
    std::unique_ptr<NavigationPassphraseDialogService> service;
};

TEST_F(PassphraseDialogQml, returnsTheTextAsTypedOnEnter)
{
    // Without confirmation only one field shows, and Return in it submits the text unchanged,
    // spaces and all.
    auto task = open(false);
    EXPECT_EQ(item("passphraseTitle")->property("text").toString(), QStringLiteral("Set backup password"));
    EXPECT_FALSE(item("passphraseConfirmField")->isVisible());
    // The password field has the focus when the dialog opens.
    EXPECT_TRUE(item("passphraseField")->hasActiveFocus());
    harness.typeText(QStringLiteral("  my pass "));
    harness.pressKey(Qt::Key_Return);
    EXPECT_EQ(test::await(std::move(task)), std::optional<QString>(QStringLiteral("  my pass ")));
}

TEST_F(PassphraseDialogQml, okOnAnEmptyFieldShowsTheLengthMessageAndStays)
{
    auto task = open(false);
    // OK on an empty field fails the one-character minimum: the message appears and the dialog
    // stays open until Cancel, which gives no value.
    harness.click(item("passphraseOk"));
    EXPECT_TRUE(harness.waitFor([&] { return errorText() == QStringLiteral("Enter at least 1 character"); }));
    EXPECT_TRUE(dialogObject()->property("visible").toBool());
    harness.click(item("passphraseCancel"));
    EXPECT_EQ(test::await(std::move(task)), std::nullopt);
}

TEST_F(PassphraseDialogQml, withConfirmationOnlyTheSecondFieldSubmitsOnEnter)
{
    auto task = open(true, 8);
    QQuickItem* confirm = item("passphraseConfirmField");
    ASSERT_TRUE(confirm->isVisible());
    EXPECT_FALSE(confirm->hasActiveFocus());

    harness.typeText(QStringLiteral("12345678"));
    harness.pressKey(Qt::Key_Return);
    // A fixed wait, since the check is that nothing happens and there is no condition to wait for.
    QTest::qWait(50);
    EXPECT_EQ(errorText(), QString()) << "Enter in the first field does nothing";
    EXPECT_TRUE(dialogObject()->property("visible").toBool());

    // The confirmation differs from the password in its last character, so with the length met the
    // submit gets the mismatch message.
    harness.type(confirm, QStringLiteral("12345679"));
    harness.pressKey(Qt::Key_Return);
    EXPECT_TRUE(harness.waitFor([&] { return errorText() == QStringLiteral("The passwords don't match."); }));

    // The message stays while typing, until the next submission.
    harness.pressKey(Qt::Key_Backspace);
    // Backspace then "8" turns the confirmation into 12345678, equal to the password.
    harness.typeText(QStringLiteral("8"));
    EXPECT_EQ(errorText(), QStringLiteral("The passwords don't match."));
    harness.click(item("passphraseOk"));
    EXPECT_EQ(test::await(std::move(task)), std::optional<QString>(QStringLiteral("12345678")));
}

TEST_F(PassphraseDialogQml, theEyeButtonRevealsAndHidesBothFields)
{
    auto task = open(true);
    QQuickItem* first = item("passphraseField");
    QQuickItem* second = item("passphraseConfirmField");
    // echoMode is read as an int so it compares with the numbers below.
    const auto echo = [](QQuickItem* field) { return field->property("echoMode").toInt(); };
    const int password = 2; // TextInput.Password
    const int normal = 0;
    EXPECT_EQ(echo(first), password);
    EXPECT_EQ(echo(second), password);
    QQuickItem* eye = harness.find(QStringLiteral("eyeButton"));
    ASSERT_NE(eye, nullptr);
    // One click on the eye switches both fields together, and a second click switches both back.
    harness.click(eye);
    EXPECT_EQ(echo(first), normal);
    EXPECT_EQ(echo(second), normal);
    harness.click(eye);
    EXPECT_EQ(echo(first), password);
    EXPECT_EQ(echo(second), password);
    harness.click(item("passphraseCancel"));
    EXPECT_EQ(test::await(std::move(task)), std::nullopt);
}

TEST_F(PassphraseDialogQml, aTapOutsideDoesNotCloseIt)
{
    auto task = open(false);
    // Clicks at (5, 5) in the window; the dialog must stay open.
    harness.clickAt(QPoint(5, 5));
    // A fixed wait, since the check is that the dialog does not close.
    QTest::qWait(100);
    EXPECT_TRUE(dialogObject()->property("visible").toBool());
    harness.click(item("passphraseCancel"));
    EXPECT_EQ(test::await(std::move(task)), std::nullopt);
}

// A lock closes everything above the root: the waiting flow sees no value.
TEST_F(PassphraseDialogQml, aDialogClosedFromOutsideGivesNoValue)
{
    auto task = open(false);
    harness.typeText(QStringLiteral("typed"));
    // Deleting the dialog while text is typed must still end the waiting flow with no value rather
    // than the typed text.
    delete dialogObject();
    EXPECT_EQ(test::await(std::move(task)), std::nullopt);
}

} // namespace
} // namespace quorin
