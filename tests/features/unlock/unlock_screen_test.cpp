#include "support/app_harness.h"

#include "core/backup/invalid_backup_exception.h"
#include "core/crypto/decryption_exception.h"
#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"
#include "widgets/snack_bar_service.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;
using namespace std::chrono_literals;

namespace {

constexpr AppStatus loading = AppStatus::loading;
constexpr AppStatus needsSetup = AppStatus::needsSetup;
constexpr AppStatus locked = AppStatus::locked;
constexpr AppStatus unlocked = AppStatus::unlocked;

QString mark(const AppHarness& app, const char* rule)
{
    QQuickItem* row = app.find(QString::fromLatin1(rule));
    auto* markLabel = row ? row->findChild<QQuickItem*>(QStringLiteral("ruleMark")) : nullptr;
    return markLabel ? markLabel->property("text").toString() : QString();
}

bool submitEnabled(const AppHarness& app)
{
    return app.find(QStringLiteral("submitButton"))->isEnabled();
}

class UnlockScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SnackBarService::instance()->clear();
        AppLocalizations::instance()->setChoiceSource(&language);
    }
    void TearDown() override
    {
        language.choose(std::nullopt);
        AppLocalizations::instance()->setChoiceSource(nullptr);
    }

    /// Types a password and presses Enter in the unlock field; waits for the attempt to finish.
    static void attempt(AppHarness& app, const QString& password)
    {
        app.type(QStringLiteral("passwordField"), password);
        app.pressEnter(QStringLiteral("passwordField"));
        QTest::qWait(20);
    }

    MemoryLanguageChoice language;
};

struct SetupCase
{
    const char* name;
    QString password;
    QString confirmation;
    QString hint;
    const char* passwordMarks; // length, case, digit, symbol
    const char* hintMarks; // length, chars
    bool mismatchShown;
    bool canSubmit;
};

class SetupRules : public UnlockScreenTest, public ::testing::WithParamInterface<SetupCase>
{
};

TEST_P(SetupRules, ChecklistsAndGetStarted)
{
    const SetupCase& c = GetParam();
    AppHarness app(needsSetup);
    app.type(QStringLiteral("passwordField"), c.password);
    app.type(QStringLiteral("confirmField"), c.confirmation);
    app.type(QStringLiteral("hintField"), c.hint);

    const QString marks = mark(app, "ruleLength") + mark(app, "ruleCase") + mark(app, "ruleDigit") + mark(app, "ruleSymbol");
    EXPECT_EQ(marks, QString::fromUtf8(c.passwordMarks));
    EXPECT_EQ(mark(app, "ruleHintLength") + mark(app, "ruleHintChars"), QString::fromUtf8(c.hintMarks));
    EXPECT_EQ(app.shown(QStringLiteral("mismatchBox")), c.mismatchShown);
    EXPECT_EQ(submitEnabled(app), c.canSubmit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupRules,
    ::testing::Values(
        SetupCase{"AllRulesMet", "Abcdef1!", "Abcdef1!", "hometown", "✓✓✓✓", "✓✓", false, true},
        SetupCase{"EmptyFieldsAreGrey", "", "", "", "●●●●", "●●", false, false},
        // The four shown rules hold, but a hyphen or a space is not an allowed character.
        SetupCase{"HyphenKeepsGetStartedDisabled", "Abcdef1!-", "Abcdef1!-", "hometown", "✓✓✓✓", "✓✓", false, false},
        SetupCase{"SpaceKeepsGetStartedDisabled", "Abc def1!", "Abc def1!", "hometown", "✓✓✓✓", "✓✓", false, false},
        SetupCase{"ConfirmationOneCharacterOff", "Abcdef1!", "Abcdef1@", "hometown", "✓✓✓✓", "✓✓", true, false},
        SetupCase{"EmptyConfirmationShowsNoMismatch", "Abcdef1!", "", "hometown", "✓✓✓✓", "✓✓", false, false},
        SetupCase{"WeakPassword", "abc", "abc", "hometown", "✕✕✕✕", "✓✓", false, false},
        SetupCase{"FourHangulLettersAreEnough", "Abcdef1!", "Abcdef1!", "고향 집앞", "✓✓✓✓", "✓✓", false, true},
        SetupCase{"ThreeHangulLettersAreNot", "Abcdef1!", "Abcdef1!", "고향집", "✓✓✓✓", "✕✓", false, false},
        SetupCase{"WhiteSpaceDoesNotCount", "Abcdef1!", "Abcdef1!", "ho me t", "✓✓✓✓", "✕✓", false, false},
        SetupCase{"AccentedLetterIsASymbol", "Abcdef1!", "Abcdef1!", "mycafé", "✓✓✓✓", "✓✕", false, false},
        SetupCase{"JapaneseIsASymbol", "Abcdef1!", "Abcdef1!", "ふるさとの家", "✓✓✓✓", "✓✕", false, false},
        SetupCase{"DigitInHint", "Abcdef1!", "Abcdef1!", "home12", "✓✓✓✓", "✓✕", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnlockScreenTest, SetupStoresTrimmedHintAndPasswordAsTypedThenShowsHome)
{
    AppHarness app(needsSetup);
    EXPECT_TRUE(app.shown(QStringLiteral("restoreButton")));
    EXPECT_TRUE(app.shown(QStringLiteral("setupWarning")));
    app.type(QStringLiteral("passwordField"), QStringLiteral("Abcdef1!"));
    app.type(QStringLiteral("confirmField"), QStringLiteral("Abcdef1!"));
    app.type(QStringLiteral("hintField"), QStringLiteral("  home town \t"));
    app.pressEnter(QStringLiteral("hintField")); // Enter in the setup form submits nothing
    EXPECT_EQ(app.vault.setupPassword, QString());
    app.click(QStringLiteral("submitButton"));
    app.settle();
    EXPECT_EQ(app.vault.setupPassword, QStringLiteral("Abcdef1!"));
    EXPECT_EQ(app.vault.setupHint, QStringLiteral("home town"));
    EXPECT_NE(app.find(QStringLiteral("homeScreen")), nullptr);
    EXPECT_EQ(app.find(QStringLiteral("unlockScreen")), nullptr);
}

TEST_F(UnlockScreenTest, SetupFailureShowsTheFailureTextAndEndsBusy)
{
    AppHarness app(needsSetup);
    app.vault.setupFailure = std::make_exception_ptr(std::runtime_error("disk full"));
    app.type(QStringLiteral("passwordField"), QStringLiteral("Abcdef1!"));
    app.type(QStringLiteral("confirmField"), QStringLiteral("Abcdef1!"));
    app.type(QStringLiteral("hintField"), QStringLiteral("hometown"));
    app.click(QStringLiteral("submitButton"));
    QTest::qWait(20);
    EXPECT_TRUE(app.shown(QStringLiteral("errorBox")));
    EXPECT_EQ(app.text(QStringLiteral("errorBox")), QStringLiteral("Setup failed: disk full"));
    EXPECT_FALSE(app.unlockState()->property("busy").toBool());
    EXPECT_TRUE(submitEnabled(app));
}

TEST_F(UnlockScreenTest, WrongPasswordsOfferResetThenBackOffWithCountdown)
{
    AppHarness app(locked);
    attempt(app, QStringLiteral("nope"));
    EXPECT_EQ(app.text(QStringLiteral("errorBox")), QStringLiteral("Incorrect password."));
    EXPECT_EQ(app.find(QStringLiteral("passwordField"))->property("text").toString(), QStringLiteral("nope"));
    attempt(app, QStringLiteral("nope"));
    EXPECT_FALSE(app.shown(QStringLiteral("resetLink")));
    attempt(app, QStringLiteral("nope"));
    EXPECT_TRUE(app.shown(QStringLiteral("resetLink")));
    attempt(app, QStringLiteral("nope"));
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Unlock"));
    attempt(app, QStringLiteral("nope"));
    EXPECT_EQ(app.vault.unlockCalls, 5);
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Retry in 10s"));
    EXPECT_FALSE(submitEnabled(app));

    // Enter while waiting starts nothing.
    attempt(app, QStringLiteral("Correct#1"));
    EXPECT_EQ(app.vault.unlockCalls, 5);

    QObject* state = app.unlockState();
    app.clock.advance(9500ms);
    QMetaObject::invokeMethod(state, "tick");
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Retry in 1s"));
    app.clock.advance(500ms);
    QMetaObject::invokeMethod(state, "tick");
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Unlock"));
    EXPECT_TRUE(submitEnabled(app));

    attempt(app, QStringLiteral("nope"));
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Retry in 20s"));
    EXPECT_EQ(app.throttle.failures(), 6);
}

TEST_F(UnlockScreenTest, BackOffCountedByTheBrowserVaultHoldsHere)
{
    AppHarness app(locked);
    for (int i = 0; i < 5; ++i)
        app.throttle.recordFailure();
    app.clock.advance(3s);
    attempt(app, QStringLiteral("Correct#1"));
    EXPECT_EQ(app.vault.unlockCalls, 0);
    EXPECT_EQ(app.unlockState()->property("failuresShown").toInt(), 5);
    EXPECT_TRUE(app.shown(QStringLiteral("resetLink")));
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Retry in 7s"));
}

TEST_F(UnlockScreenTest, AFreshUnlockFormPicksUpTheRunningBackOff)
{
    AppHarness app(locked);
    for (int i = 0; i < 5; ++i)
        attempt(app, QStringLiteral("nope"));
    ASSERT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Retry in 10s"));

    // The form is made afresh while the wait runs (a change of status in between).
    app.clock.advance(1500ms);
    app.vault.setStatus(loading);
    app.settle();
    app.vault.setStatus(locked);
    app.settle();
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Retry in 9s"));
    EXPECT_FALSE(submitEnabled(app));
    EXPECT_TRUE(app.shown(QStringLiteral("resetLink")));
    attempt(app, QStringLiteral("Correct#1"));
    EXPECT_EQ(app.vault.unlockCalls, 5);

    app.clock.advance(8500ms);
    QMetaObject::invokeMethod(app.unlockState(), "tick");
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Unlock"));
    EXPECT_TRUE(submitEnabled(app));
}

TEST_F(UnlockScreenTest, TypingGoesToThePasswordFieldAtFirstRunAndAfterALock)
{
    AppHarness app(needsSetup);
    app.qml.typeText(QStringLiteral("abc"));
    EXPECT_EQ(app.text(QStringLiteral("passwordField")), QStringLiteral("abc"));

    app.vault.setStatus(unlocked);
    app.settle();
    app.click(QStringLiteral("lockButton")); // the lock button holds the focus now
    app.settle();
    ASSERT_EQ(app.vault.status(), locked);
    EXPECT_TRUE(app.qml.waitFor([&] { return app.find(QStringLiteral("passwordField"))->hasActiveFocus(); }));
    app.qml.typeText(QStringLiteral("xyz"));
    EXPECT_EQ(app.text(QStringLiteral("passwordField")), QStringLiteral("xyz"));
}

TEST_F(UnlockScreenTest, TabBringsEachSetupFieldIntoViewInALowWindow)
{
    AppHarness app(needsSetup, QSize(360, 360));
    QQuickItem* scroller = app.find(QStringLiteral("unlockScroller"));
    ASSERT_NE(scroller, nullptr);
    auto inView = [&](const char* name) {
        QQuickItem* item = app.find(QString::fromLatin1(name));
        const QRectF area = item->mapRectToItem(scroller, QRectF(0, 0, item->width(), item->height()));
        return area.top() >= 0 && area.bottom() <= scroller->height();
    };
    // The language button at the top right must not lie over a field scrolled under it.
    auto covered = [&](const char* name) {
        QQuickItem* item = app.find(QString::fromLatin1(name));
        QQuickItem* language = app.find(QStringLiteral("languageButton"));
        const QRectF field = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF button = language->mapRectToScene(QRectF(0, 0, language->width(), language->height()));
        return field.intersects(button);
    };
    ASSERT_FALSE(inView("hintField"));
    ASSERT_FALSE(inView("restoreButton"));
    app.find(QStringLiteral("passwordField"))->forceActiveFocus(Qt::TabFocusReason);
    for (const char* name : {"confirmField", "hintField", "submitButton", "restoreButton"}) {
        SCOPED_TRACE(name);
        // The buttons are reached only once they are enabled; the first Tabs skip "Get started".
        for (int i = 0; i < 4 && !app.find(QString::fromLatin1(name))->hasActiveFocus(); ++i)
            app.qml.pressKey(Qt::Key_Tab);
        if (!app.find(QString::fromLatin1(name))->isEnabled())
            continue;
        ASSERT_TRUE(app.find(QString::fromLatin1(name))->hasActiveFocus());
        EXPECT_TRUE(inView(name));
        EXPECT_FALSE(covered(name));
    }
    QTest::keyClick(app.window, Qt::Key_Backtab, Qt::ShiftModifier);
    for (int i = 0; i < 4 && !app.find(QStringLiteral("passwordField"))->hasActiveFocus(); ++i)
        QTest::keyClick(app.window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(app.find(QStringLiteral("passwordField"))->hasActiveFocus());
    EXPECT_TRUE(inView("passwordField"));
    EXPECT_FALSE(covered("passwordField"));
}

TEST_F(UnlockScreenTest, ACharacterThatIsNotAllowedIsNamedUnderTheChecks)
{
    AppHarness app(needsSetup);
    struct Case
    {
        QString password;
        bool noted;
    };
    for (const Case& c : {Case{QStringLiteral("Abcdef1!-"), true}, Case{QStringLiteral("Abc def1!"), true},
                          Case{QStringLiteral("Abcdef1!"), false}, Case{QString(), false}}) {
        SCOPED_TRACE(c.password.toStdString());
        app.type(QStringLiteral("passwordField"), c.password);
        app.type(QStringLiteral("confirmField"), c.password);
        EXPECT_EQ(app.shown(QStringLiteral("passwordCharsNote")), c.noted);
    }
    app.type(QStringLiteral("passwordField"), QStringLiteral("Abc def1!"));
    EXPECT_TRUE(app.text(QStringLiteral("passwordCharsNote")).contains(QStringLiteral("No spaces, hyphens")));
}

TEST_F(UnlockScreenTest, BiometricUnlockLeavesTheFailureCount)
{
    AppHarness app(loading);
    app.vault.biometric = true;
    app.vault.setStatus(locked);
    app.settle();
    for (int i = 0; i < 4; ++i)
        attempt(app, QStringLiteral("nope"));
    app.vault.biometricSucceeds = true;
    app.click(QStringLiteral("biometricButton"));
    app.settle();
    ASSERT_EQ(app.vault.status(), unlocked);
    app.vault.biometricSucceeds = false; // the unlock form's own prompt is then refused
    app.vault.lock();
    app.settle();
    attempt(app, QStringLiteral("nope"));
    EXPECT_EQ(app.throttle.failures(), 5);
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Retry in 10s"));

    // A successful password unlock resets the shared count.
    app.clock.advance(10s);
    QMetaObject::invokeMethod(app.unlockState(), "tick");
    attempt(app, QStringLiteral("Correct#1"));
    EXPECT_EQ(app.throttle.failures(), 0);
}

TEST_F(UnlockScreenTest, BiometricPromptStartsByItselfOnceOnlyOnTheUnlockForm)
{
    AppHarness app(loading);
    app.vault.biometric = true;
    auto frames = [&] {
        for (int i = 0; i < 3; ++i) {
            app.window->update();
            app.settle(60);
        }
    };
    app.vault.setStatus(needsSetup);
    frames();
    EXPECT_EQ(app.vault.biometricCalls, 0);
    EXPECT_FALSE(app.shown(QStringLiteral("biometricButton")));

    app.vault.setStatus(locked);
    frames();
    app.settle();
    EXPECT_EQ(app.vault.biometricCalls, 1);
    EXPECT_TRUE(app.shown(QStringLiteral("biometricButton")));
}

TEST_F(UnlockScreenTest, HintBoxShowsTheStoredHintOrNoneAndCloses)
{
    AppHarness app(locked);
    app.click(QStringLiteral("hintButton"));
    QTest::qWait(20);
    EXPECT_TRUE(app.unlockState()->property("hintShown").toBool());
    EXPECT_EQ(app.text(QStringLiteral("hintText")), QStringLiteral("No hint saved."));
    app.click(QStringLiteral("hintButton"));
    EXPECT_FALSE(app.unlockState()->property("hintShown").toBool());
    app.vault.storedHint = QStringLiteral("hometown");
    app.click(QStringLiteral("hintButton"));
    QTest::qWait(20);
    EXPECT_EQ(app.text(QStringLiteral("hintText")), QStringLiteral("\"hometown\""));
}

struct ResetCase
{
    const char* name;
    const char* language;
    QString typed;
    bool enabled;
};

class ResetWordTest : public UnlockScreenTest, public ::testing::WithParamInterface<ResetCase>
{
};

TEST_P(ResetWordTest, PermanentlyDeleteFollowsTheTypedWord)
{
    const ResetCase& c = GetParam();
    language.choose(QString::fromLatin1(c.language));
    AppHarness app(locked);
    QMetaObject::invokeMethod(app.unlockState(), "confirmReset");
    app.settle();
    ASSERT_NE(app.find<QObject>(QStringLiteral("resetDialog")), nullptr) << app.state->navigation()->depth();
    app.type(QStringLiteral("resetWordField"), c.typed);
    EXPECT_EQ(app.find(QStringLiteral("resetConfirm"))->isEnabled(), c.enabled);
    if (!c.enabled)
        return;
    app.click(QStringLiteral("resetConfirm"));
    app.settle();
    EXPECT_EQ(app.vault.resets, 1);
    EXPECT_EQ(app.find<QObject>(QStringLiteral("resetDialog")), nullptr);
    // The setup form replaces the unlock form once the cross-fade has removed the leaving screen,
    // which a slow (sanitizer) build may not have done within the settle time.
    EXPECT_TRUE(app.qml.waitFor([&] {
        QObject* state = app.unlockState();
        return state && state->property("setup").toBool();
    }));
    EXPECT_TRUE(SnackBarService::instance()->showing());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResetWordTest,
    ::testing::Values(ResetCase{"EnglishWithSpaces", "en", QStringLiteral("  DELETE "), true},
                      ResetCase{"EnglishLowerCase", "en", QStringLiteral("delete"), false},
                      ResetCase{"EnglishWordInKorean", "ko", QStringLiteral("DELETE"), false},
                      ResetCase{"Korean", "ko", QStringLiteral("초기화"), true},
                      ResetCase{"Japanese", "ja", QStringLiteral("初期化"), true},
                      ResetCase{"Vietnamese", "vi", QStringLiteral("XÓA"), true},
                      // The same word typed with a combining accent.
                      ResetCase{"VietnameseDecomposed", "vi", QStringLiteral("XO\u0301A"), true},
                      ResetCase{"VietnameseLowerCase", "vi", QStringLiteral("xóa"), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnlockScreenTest, ResetDialogCancelDoesNothingAndNotesTheCloudCopy)
{
    AppHarness app(locked);
    app.vault.cloud = true;
    QMetaObject::invokeMethod(app.unlockState(), "confirmReset");
    app.settle();
    EXPECT_TRUE(app.shown(QStringLiteral("resetCloudNote")));
    EXPECT_EQ(app.text(QStringLiteral("resetInstruction")), QStringLiteral("To continue, type \"DELETE\" below."));
    app.click(QStringLiteral("resetCancel"));
    app.settle();
    EXPECT_EQ(app.vault.resets, 0);
    EXPECT_EQ(app.find<QObject>(QStringLiteral("resetDialog")), nullptr);
}

TEST_F(UnlockScreenTest, ResetDialogButtonsStayInsideTheDialogAtEveryWidth)
{
    // Side by side where both fit, else stacked ("Permanently delete" beside "Cancel" ran past the
    // dialog's edge at 360 px); the other languages' shorter labels may fit side by side.
    struct Case
    {
        const char* code;
        int width;
        std::optional<bool> stacked;
    };
    for (const Case& c : {Case{"en", 360, true}, Case{"en", 800, false}, Case{"ko", 360, std::nullopt},
                          Case{"ja", 360, std::nullopt}, Case{"vi", 360, std::nullopt}}) {
        {
            const auto& [code, width, stacked] = c;
            SCOPED_TRACE(std::string(code) + " " + std::to_string(width));
            language.choose(QString::fromLatin1(code));
            AppHarness app(locked, QSize(width, 640));
            QMetaObject::invokeMethod(app.unlockState(), "confirmReset");
            app.settle();
            auto* dialog = app.find<QObject>(QStringLiteral("resetDialog"));
            ASSERT_NE(dialog, nullptr);
            auto* frame = dialog->property("background").value<QQuickItem*>();
            const QRectF inside = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
            QRectF buttons[2];
            int i = 0;
            for (const char* name : {"resetCancel", "resetConfirm"}) {
                QQuickItem* button = app.find(QString::fromLatin1(name));
                buttons[i] = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
                EXPECT_TRUE(inside.contains(buttons[i])) << name;
                EXPECT_GE(button->width(), button->implicitWidth()) << name;
                ++i;
            }
            if (stacked) {
                EXPECT_EQ(buttons[1].top() > buttons[0].top(), *stacked);
            }
        }
    }
}

struct RestoreCase
{
    const char* name;
    std::exception_ptr failure;
    QString snackBar;
};

class RestoreTest : public UnlockScreenTest, public ::testing::WithParamInterface<RestoreCase>
{
};

TEST_P(RestoreTest, FirstRunRestoreReportsEachFailure)
{
    const RestoreCase& c = GetParam();
    QTemporaryFile backup;
    ASSERT_TRUE(backup.open());
    backup.write("backup bytes");
    backup.flush();

    AppHarness app(needsSetup);
    app.vault.restoreFailure = c.failure;
    app.openFile.answer = backup.fileName();
    app.click(QStringLiteral("restoreButton"));
    app.settle();
    ASSERT_NE(app.find<QObject>(QStringLiteral("passphraseDialog")), nullptr);
    EXPECT_EQ(app.text(QStringLiteral("passphraseTitle")), QStringLiteral("Enter master password"));
    app.type(QStringLiteral("passphraseField"), QStringLiteral(" backup pw "));
    app.click(QStringLiteral("passphraseOk"));
    app.settle();
    EXPECT_EQ(app.vault.restoredBytes, QByteArray("backup bytes"));
    EXPECT_EQ(app.vault.restorePassword, QStringLiteral(" backup pw "));
    if (c.snackBar.isEmpty()) {
        EXPECT_NE(app.find(QStringLiteral("homeScreen")), nullptr);
        return;
    }
    EXPECT_EQ(SnackBarService::instance()->current(), c.snackBar);
    EXPECT_TRUE(app.find(QStringLiteral("restoreButton"))->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreTest,
    ::testing::Values(
        RestoreCase{"Success", nullptr, QString()},
        RestoreCase{"NotABackup", std::make_exception_ptr(InvalidBackupException(InvalidBackupException::notBackupMessage())),
                    QStringLiteral("Couldn't read the file")},
        RestoreCase{"WrongPassword", std::make_exception_ptr(DecryptionException::wrongKey()),
                    QStringLiteral("Wrong backup password")},
        RestoreCase{"OtherFailure", std::make_exception_ptr(std::runtime_error("disk full")),
                    QStringLiteral("Restore failed: disk full")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnlockScreenTest, CancelledRestoreStopsAtEachDialog)
{
    AppHarness app(needsSetup);
    app.click(QStringLiteral("restoreButton")); // no file chosen
    app.settle();
    EXPECT_EQ(app.openFile.calls, 1);
    EXPECT_EQ(app.find<QObject>(QStringLiteral("passphraseDialog")), nullptr);

    QTemporaryFile backup;
    ASSERT_TRUE(backup.open());
    app.openFile.answer = backup.fileName();
    app.click(QStringLiteral("restoreButton"));
    app.settle();
    app.click(QStringLiteral("passphraseCancel"));
    app.settle();
    EXPECT_EQ(app.vault.restorePassword, QString());
    EXPECT_FALSE(app.unlockState()->property("busy").toBool());
}

} // namespace
