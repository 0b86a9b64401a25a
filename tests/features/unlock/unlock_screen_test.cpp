/*
 * Drives the unlock and first-run setup screen through AppHarness, locating QML items by object
 * name, typing and clicking in them, then checking what is shown, what is enabled and the vault
 * controller's status. UnlockScreenTest connects the localizations to a per-test language choice
 * and clears the shared snack bar. Because the throttle runs on the harness's hand-advanced clock,
 * back-off tests step the countdown by advancing that clock and then invoking the form's tick.
 * Parameterized suites cover the setup checklists, the reset word in each language and the
 * snack-bar text for each kind of restore failure.
 */
#include "support/app_harness.h"

#include "core/cloud/cloud_backup_provider.h"
#include "core/platform/memory_secret_store.h"
#include "support/wait_until.h"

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

// The rule row is found by name and then its ruleMark child. If either is missing the result is an
// empty string, which shortens the joined marks and fails the comparison instead of crashing.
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

class UnlockScreenTest : public AppFixture
{
protected:
    // The base SetUp runs first; the snack bar is cleared because SnackBarService is a
    // process-wide instance that would otherwise carry a message over from an earlier test.
    void SetUp() override
    {
        AppFixture::SetUp();
        SnackBarService::instance()->clear();
        AppLocalizations::instance()->setChoiceSource(&language);
    }
    void TearDown() override
    {
        // After the base teardown, the choice is reset and the source detached, so a language
        // picked by one test does not reach the next.
        AppFixture::TearDown();
        language.choose(std::nullopt);
        AppLocalizations::instance()->setChoiceSource(nullptr);
    }

    /// Types a password and presses Enter in the unlock field; waits for the attempt to finish.
    static void attempt(AppHarness& app, const QString& password)
    {
        // idle() waits for the attempt to finish; an ASSERT inside this void helper only returns
        // from the helper, so the calling test keeps running after a failure. processEvents then
        // flushes pending updates before the caller reads any text.
        app.type(QStringLiteral("passwordField"), password);
        app.pressEnter(QStringLiteral("passwordField"));
        ASSERT_TRUE(app.idle());
        QCoreApplication::processEvents();
    }

    /// A vault whose biometric unlock is on; the owner check answers as confirms says.
    void reachBiometricVault(bool confirms)
    {
        reach(unlocked);
        // Biometrics are enabled while unlocked, and only then is the authenticator's answer set,
        // so confirms affects the prompts that follow the lock and not the enabling.
        ASSERT_TRUE(await(controller->enableBiometric(QStringLiteral("enable"))));
        authenticator->confirms = confirms;
        controller->lock();
    }

    MemoryLanguageChoice language;
};

struct SetupCase
{
    const char* name;
    QString password;
    QString confirmation;
    QString hint;
    // The marks read ✓ for a rule met and ✕ for a rule failed; an empty field shows ● for every
    // rule, as the EmptyFieldsAreGrey case expects.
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
    AppHarness& app = show(needsSetup);
    app.type(QStringLiteral("passwordField"), c.password);
    app.type(QStringLiteral("confirmField"), c.confirmation);
    app.type(QStringLiteral("hintField"), c.hint);

    // The rows are joined in the same order as passwordMarks (length, case, digit, symbol), so
    // swapping any two calls breaks every case.
    const QString marks = mark(app, "ruleLength") + mark(app, "ruleCase") + mark(app, "ruleDigit") + mark(app, "ruleSymbol");
    EXPECT_EQ(marks, QString::fromUtf8(c.passwordMarks));
    EXPECT_EQ(mark(app, "ruleHintLength") + mark(app, "ruleHintChars"), QString::fromUtf8(c.hintMarks));
    EXPECT_EQ(app.shown(QStringLiteral("mismatchBox")), c.mismatchShown);
    EXPECT_EQ(submitEnabled(app), c.canSubmit);
}

// Each instance is named after its name field. The mismatch box stays hidden while the
// confirmation is empty. "abc" fails all four password rules, and a hint with a digit, an accented
// letter or Japanese fails only the characters rule.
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

// The hint is stored trimmed ("  home town \t" becomes "home town"), while the password must
// unlock exactly as typed. Enter in the hint field leaves the status at needsSetup, so only the
// button submits.
TEST_F(UnlockScreenTest, SetupStoresTrimmedHintAndPasswordAsTypedThenShowsHome)
{
    AppHarness& app = show(needsSetup);
    EXPECT_TRUE(app.shown(QStringLiteral("restoreButton")));
    EXPECT_TRUE(app.shown(QStringLiteral("setupWarning")));
    app.type(QStringLiteral("passwordField"), QStringLiteral("Abcdef1!"));
    app.type(QStringLiteral("confirmField"), QStringLiteral("Abcdef1!"));
    app.type(QStringLiteral("hintField"), QStringLiteral("  home town \t"));
    app.pressEnter(QStringLiteral("hintField")); // Enter in the setup form submits nothing
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(controller->status(), needsSetup);
    app.click(QStringLiteral("submitButton"));
    // This wait allows 30000, a longer limit than the other waits in this file, which use the
    // default.
    ASSERT_TRUE(becomes([&] { return controller->status(); }, unlocked, 30000));
    app.settle();
    EXPECT_EQ(await(controller->readHint()), std::optional<QString>(QStringLiteral("home town")));
    EXPECT_NE(app.find(QStringLiteral("homeScreen")), nullptr);
    EXPECT_EQ(app.find(QStringLiteral("unlockScreen")), nullptr);
    controller->lock();
    EXPECT_TRUE(await(controller->unlockWithPassword(QStringLiteral("Abcdef1!"))));
}

TEST_F(UnlockScreenTest, SetupFailureShowsTheFailureTextAndEndsBusy)
{
    // The data folder is removed and an empty file is created at its path, so writing the new
    // vault fails.
    AppHarness& app = show(needsSetup);
    // A file where the data folder should be: the setup cannot write the vault.
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    QFile blocker(dataFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    app.type(QStringLiteral("passwordField"), QStringLiteral("Abcdef1!"));
    app.type(QStringLiteral("confirmField"), QStringLiteral("Abcdef1!"));
    app.type(QStringLiteral("hintField"), QStringLiteral("hometown"));
    app.click(QStringLiteral("submitButton"));
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(app.shown(QStringLiteral("errorBox")));
    // The message must be longer than its prefix, so a bare "Setup failed: " with no reason
    // attached fails the test.
    EXPECT_TRUE(app.text(QStringLiteral("errorBox")).startsWith(QStringLiteral("Setup failed: ")));
    EXPECT_GT(app.text(QStringLiteral("errorBox")).size(), QStringLiteral("Setup failed: ").size());
    EXPECT_EQ(controller->status(), needsSetup);
    // After the failure the form is no longer busy and the button is enabled again, so the user
    // can retry.
    EXPECT_FALSE(app.unlockState()->property("busy").toBool());
    EXPECT_TRUE(submitEnabled(app));
}

// Trace: failures 1 and 2 only show the error, and the field keeps the typed text; failure 3 shows
// the reset link; failure 4 still shows "Unlock"; failure 5 starts a 10 s wait; failure 6, after
// that wait, starts a 20 s wait.
TEST_F(UnlockScreenTest, WrongPasswordsOfferResetThenBackOffWithCountdown)
{
    AppHarness& app = show(locked);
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
    EXPECT_EQ(app.throttle.failures(), 5);
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Retry in 10s"));
    EXPECT_FALSE(submitEnabled(app));

    // Enter while waiting starts nothing, not even with the right password.
    attempt(app, masterPassword);
    EXPECT_FALSE(app.unlockState()->property("busy").toBool());
    EXPECT_EQ(controller->status(), locked);

    QObject* state = app.unlockState();
    // 9.5 s into the 10 s wait, 0.5 s is left and the label shows "Retry in 1s", so a partial
    // second is rounded up. Another 500 ms ends the wait and restores "Unlock".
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

// Five failures are recorded straight on the shared throttle rather than through the form. After 3
// s of the 10 s wait, 7 s remain; the form shows that wait, shows 5 as failuresShown and the reset
// link, and refuses the right password.
TEST_F(UnlockScreenTest, BackOffCountedByTheBrowserVaultHoldsHere)
{
    AppHarness& app = show(locked);
    for (int i = 0; i < 5; ++i)
        app.throttle.recordFailure();
    app.clock.advance(3s);
    attempt(app, masterPassword);
    EXPECT_EQ(controller->status(), locked);
    EXPECT_EQ(app.unlockState()->property("failuresShown").toInt(), 5);
    EXPECT_TRUE(app.shown(QStringLiteral("resetLink")));
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Retry in 7s"));
}

// The wait begins at the fifth failure. An unlock and lock made 1.5 s later build a new form,
// which must take the remaining 8.5 s from the throttle and show "Retry in 9s". The fixture's
// unlock() leaves the throttle's count unchanged.
TEST_F(UnlockScreenTest, AFreshUnlockFormPicksUpTheRunningBackOff)
{
    AppHarness& app = show(locked);
    for (int i = 0; i < 5; ++i)
        attempt(app, QStringLiteral("nope"));
    ASSERT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Retry in 10s"));

    // The form is made afresh while the wait runs (an unlock elsewhere and a lock in between).
    app.clock.advance(1500ms);
    unlock();
    app.settle();
    controller->lock();
    app.settle();
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Retry in 9s"));
    EXPECT_FALSE(submitEnabled(app));
    EXPECT_TRUE(app.shown(QStringLiteral("resetLink")));
    attempt(app, masterPassword);
    EXPECT_EQ(controller->status(), locked);

    // 1.5 s plus 8.5 s is exactly the 10 s wait, so the wait is over and the button returns to
    // "Unlock".
    app.clock.advance(8500ms);
    QMetaObject::invokeMethod(app.unlockState(), "tick");
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Unlock"));
    EXPECT_TRUE(submitEnabled(app));
}

TEST_F(UnlockScreenTest, TypingGoesToThePasswordFieldAtFirstRunAndAfterALock)
{
    AppHarness& app = show(needsSetup);
    // The keys are typed at the window without focusing any item first, so this checks that the
    // setup form hands focus to passwordField by itself.
    app.qml.typeText(QStringLiteral("abc"));
    EXPECT_EQ(app.text(QStringLiteral("passwordField")), QStringLiteral("abc"));

    await(controller->setupMasterPassword(masterPassword));
    app.settle();
    app.click(QStringLiteral("lockButton")); // the lock button holds the focus now
    app.settle();
    ASSERT_EQ(controller->status(), locked);
    // After the lock the focus has to move from the lock button back to the new form's field;
    // waitFor polls until it does.
    EXPECT_TRUE(app.qml.waitFor([&] { return app.find(QStringLiteral("passwordField"))->hasActiveFocus(); }));
    app.qml.typeText(QStringLiteral("xyz"));
    EXPECT_EQ(app.text(QStringLiteral("passwordField")), QStringLiteral("xyz"));
}

TEST_F(UnlockScreenTest, TabBringsEachSetupFieldIntoViewInALowWindow)
{
    // At 360 by 360 the hint field and the restore button start out below the visible area, which
    // the two ASSERTs check.
    AppHarness& app = show(needsSetup, QSize(360, 360));
    QQuickItem* scroller = app.find(QStringLiteral("unlockScroller"));
    ASSERT_NE(scroller, nullptr);
    auto inView = [&](const char* name) {
        QQuickItem* item = app.find(QString::fromLatin1(name));
        // inView maps the item's rectangle into the scroller's coordinates and requires it to lie
        // between 0 and the scroller's height.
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
        // A disabled button cannot take focus, so its checks are skipped. With the fields empty
        // here, that is what happens to "Get started".
        if (!app.find(QString::fromLatin1(name))->isEnabled())
            continue;
        ASSERT_TRUE(app.find(QString::fromLatin1(name))->hasActiveFocus());
        EXPECT_TRUE(inView(name));
        EXPECT_FALSE(covered(name));
    }
    // The first Backtab is pressed outside the loop, which then allows up to four more before
    // focus must be back on passwordField.
    QTest::keyClick(app.window, Qt::Key_Backtab, Qt::ShiftModifier);
    for (int i = 0; i < 4 && !app.find(QStringLiteral("passwordField"))->hasActiveFocus(); ++i)
        QTest::keyClick(app.window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(app.find(QStringLiteral("passwordField"))->hasActiveFocus());
    EXPECT_TRUE(inView("passwordField"));
    EXPECT_FALSE(covered("passwordField"));
}

TEST_F(UnlockScreenTest, ACharacterThatIsNotAllowedIsNamedUnderTheChecks)
{
    AppHarness& app = show(needsSetup);
    struct Case
    {
        QString password;
        bool noted;
    };
    // A hyphen or a space brings up the note; a valid password or an empty field hides it again.
    // Each case retypes both fields in the same form.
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
    // The form's automatic prompt is refused, so the vault stays locked and shows the password
    // form.
    reachBiometricVault(false); // the form's own first prompt is refused
    AppHarness& app = showAsItIs();
    for (int i = 0; i < 4; ++i)
        attempt(app, QStringLiteral("nope"));
    authenticator->confirms = true;
    app.click(QStringLiteral("biometricButton"));
    ASSERT_TRUE(becomes([&] { return controller->status(); }, unlocked));
    app.settle();
    authenticator->confirms = false; // the unlock form's own prompt is then refused
    controller->lock();
    app.settle();
    attempt(app, QStringLiteral("nope"));
    // Four password failures before the biometric unlock plus one after it make 5, giving the 10 s
    // wait, so the biometric unlock did not reset the count.
    EXPECT_EQ(app.throttle.failures(), 5);
    EXPECT_EQ(app.text(QStringLiteral("submitButton")), QStringLiteral("Retry in 10s"));

    // A successful password unlock resets the shared count.
    app.clock.advance(10s);
    QMetaObject::invokeMethod(app.unlockState(), "tick");
    attempt(app, masterPassword);
    EXPECT_EQ(app.throttle.failures(), 0);
}

TEST_F(UnlockScreenTest, BiometricPromptStartsByItselfOnceOnlyOnTheUnlockForm)
{
    AppHarness& app = show(needsSetup);
    // Each pass repaints the window and settles for 60, giving a prompt that starts on its own a
    // chance to appear.
    auto frames = [&] {
        for (int i = 0; i < 3; ++i) {
            app.window->update();
            app.settle(60);
        }
    };
    frames();
    // The setup form never prompts and shows no biometric button.
    EXPECT_TRUE(authenticator->prompts.isEmpty());
    EXPECT_FALSE(app.shown(QStringLiteral("biometricButton")));

    // A vault with biometric unlock (its switch asked once), then locked: the unlock form asks once.
    await(controller->setupMasterPassword(masterPassword));
    ASSERT_TRUE(await(controller->enableBiometric(QStringLiteral("enable"))));
    authenticator->confirms = false;
    // The count is taken after enabling, because the switch itself prompted once. Exactly one more
    // prompt is expected, despite several repaints; it is refused, so the vault stays locked.
    const qsizetype before = authenticator->prompts.size();
    controller->lock();
    app.settle();
    frames();
    app.settle();
    EXPECT_EQ(authenticator->prompts.size(), before + 1);
    EXPECT_TRUE(app.shown(QStringLiteral("biometricButton")));
    EXPECT_EQ(controller->status(), locked);
}

TEST_F(UnlockScreenTest, HintBoxShowsTheStoredHintOrNoneAndCloses)
{
    // With an empty hint argument, the box reads "No hint saved."; a second click on the button
    // closes it.
    reach(locked, QString());
    AppHarness& app = showAsItIs();
    app.click(QStringLiteral("hintButton"));
    ASSERT_TRUE(becomes([&] { return app.unlockState()->property("hintShown").toBool(); }, true));
    EXPECT_EQ(app.text(QStringLiteral("hintText")), QStringLiteral("No hint saved."));
    app.click(QStringLiteral("hintButton"));
    EXPECT_FALSE(app.unlockState()->property("hintShown").toBool());

    // A hint stored meanwhile (from the settings), shown by the next unlock form.
    unlock();
    await(controller->updateHint(QStringLiteral("hometown")));
    controller->lock();
    app.settle();
    app.click(QStringLiteral("hintButton"));
    ASSERT_TRUE(becomes([&] { return app.unlockState()->property("hintShown").toBool(); }, true));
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
    // The language is chosen before the screen is shown, so the dialog asks for that language's
    // word.
    language.choose(QString::fromLatin1(c.language));
    AppHarness& app = show(locked);
    // confirmReset is invoked directly, skipping the failed attempts that would otherwise show the
    // reset link.
    QMetaObject::invokeMethod(app.unlockState(), "confirmReset");
    app.settle();
    // On failure, the navigation depth is printed to help find where the dialog went.
    ASSERT_NE(app.find<QObject>(QStringLiteral("resetDialog")), nullptr) << app.state->navigation()->depth();
    app.type(QStringLiteral("resetWordField"), c.typed);
    // Trace from the cases: "  DELETE " is accepted because the spaces are trimmed, "delete" and
    // "xóa" are refused because case counts, the English word is refused in Korean, and a
    // decomposed accent matches the composed word.
    EXPECT_EQ(app.find(QStringLiteral("resetConfirm"))->isEnabled(), c.enabled);
    if (!c.enabled)
        return;
    app.click(QStringLiteral("resetConfirm"));
    ASSERT_TRUE(becomes([&] { return controller->status(); }, needsSetup));
    app.settle();
    // A confirmed reset deletes the keyfile and returns the status to needsSetup.
    EXPECT_FALSE(QFile::exists(keyfilePath()));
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

/// A drive nobody is signed in to: enough for the cloud switch to be read.
class SignedOutDrive final : public CloudBackupProvider
{
public:
    // The drive reports itself configured but has no account, never connects, and does nothing on
    // any transfer.
    [[nodiscard]] bool isConfigured() const override { return true; }
    [[nodiscard]] std::optional<QString> accountLabel() const override { return std::nullopt; }
    QCoro::Task<bool> isConnected() override { co_return false; }
    QCoro::Task<bool> connect() override { co_return false; }
    QCoro::Task<> disconnect() override { co_return; }
    QCoro::Task<QList<CloudFile>> list() override { co_return QList<CloudFile>{}; }
    QCoro::Task<> upload(QString, QByteArray) override { co_return; }
    QCoro::Task<QByteArray> download(CloudFile) override { co_return QByteArray(); }
    QCoro::Task<> pruneKeepingLatest(int) override { co_return; }
};

TEST_F(UnlockScreenTest, ResetDialogCancelDoesNothingAndNotesTheCloudCopy)
{
    auto preferences = std::make_shared<MemoryPreferencesStore>();
    // The enabled key is written before load, so the controller reads it and switches itself on;
    // no upload timer or clock is given.
    preferences->setValue(CloudController::enabledKey, true);
    CloudController cloud({.provider = std::make_shared<SignedOutDrive>(),
                           .secrets = std::make_shared<MemorySecretStore>(),
                           .preferences = preferences,
                           .uploadTimer = nullptr,
                           .clock = nullptr});
    await(cloud.load());
    ASSERT_TRUE(cloud.enabled());
    reach(locked);
    AppHarness& app = showAsItIs(QSize(800, 1000), std::nullopt, &cloud);
    QMetaObject::invokeMethod(app.unlockState(), "confirmReset");
    app.settle();
    // With cloud backup on, the dialog adds a note about the cloud copy. Cancel must leave the
    // vault locked, the keyfile in place and the dialog closed.
    EXPECT_TRUE(app.shown(QStringLiteral("resetCloudNote")));
    EXPECT_EQ(app.text(QStringLiteral("resetInstruction")), QStringLiteral("To continue, type \"DELETE\" below."));
    app.click(QStringLiteral("resetCancel"));
    app.settle();
    EXPECT_EQ(controller->status(), locked);
    EXPECT_TRUE(QFile::exists(keyfilePath()));
    EXPECT_EQ(app.find<QObject>(QStringLiteral("resetDialog")), nullptr);
    // cloud is a local of the test body and is destroyed when the body ends, so the shown app must
    // go first.
    shownApp.reset(); // before the cloud controller it reads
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
    reach(locked);
    // For an empty stacked value, either layout passes; only containment and width are checked.
    for (const Case& c : {Case{"en", 360, true}, Case{"en", 800, false}, Case{"ko", 360, std::nullopt},
                          Case{"ja", 360, std::nullopt}, Case{"vi", 360, std::nullopt}}) {
        {
            const auto& [code, width, stacked] = c;
            SCOPED_TRACE(std::string(code) + " " + std::to_string(width));
            language.choose(QString::fromLatin1(code));
            // A fresh app is shown for each case, at the case's width and a height of 640.
            AppHarness& app = showAsItIs(QSize(width, 640));
            QMetaObject::invokeMethod(app.unlockState(), "confirmReset");
            app.settle();
            auto* dialog = app.find<QObject>(QStringLiteral("resetDialog"));
            ASSERT_NE(dialog, nullptr);
            // The dialog's background item stands for its visible frame.
            auto* frame = dialog->property("background").value<QQuickItem*>();
            const QRectF inside = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
            QRectF buttons[2];
            int i = 0;
            for (const char* name : {"resetCancel", "resetConfirm"}) {
                QQuickItem* button = app.find(QString::fromLatin1(name));
                buttons[i] = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
                EXPECT_TRUE(inside.contains(buttons[i])) << name;
                // A button narrower than its implicit width has squeezed its label.
                EXPECT_GE(button->width(), button->implicitWidth()) << name;
                ++i;
            }
            if (stacked) {
                // The buttons count as stacked when Confirm's top lies below Cancel's.
                EXPECT_EQ(buttons[1].top() > buttons[0].top(), *stacked);
            }
        }
    }
}

// The first three values decide what file is written; folderBlocked writes a valid backup but
// blocks the data folder.
enum class BackupFile { made, notABackup, otherPassword, folderBlocked };

struct RestoreCase
{
    const char* name;
    BackupFile file;
    // The snack bar must start with this text; an empty value means the restore succeeds.
    QString snackBar; // the start of it; empty: restored
};

class RestoreTest : public UnlockScreenTest, public ::testing::WithParamInterface<RestoreCase>
{
};

TEST_P(RestoreTest, FirstRunRestoreReportsEachFailure)
{
    const RestoreCase& c = GetParam();
    // A backup of a vault holding one memo, then a reset: the first run again.
    reach(unlocked);
    // One entry is stored so that a successful restore can be checked by a count of 1.
    await(controller->upsertPassword(PasswordEntry(QStringLiteral("Bank"), QStringLiteral("note"), QStringLiteral("pw"), {})));
    // The backup password keeps its surrounding spaces, and the dialog later types the same spaced
    // string, so the password is used untrimmed. Only the otherPassword case uses a different
    // password.
    const QByteArray made = await(controller->exportBackup(
        c.file == BackupFile::otherPassword ? QStringLiteral("other pw") : QStringLiteral(" backup pw ")));
    (void)await(controller->factoryReset());
    ASSERT_EQ(controller->status(), needsSetup);
    QTemporaryFile backup;
    ASSERT_TRUE(backup.open());
    backup.write(c.file == BackupFile::notABackup ? QByteArray("backup bytes") : made);
    // The flush puts the bytes on disk before the restore reads the file by its path.
    backup.flush();
    if (c.file == BackupFile::folderBlocked) {
        // A file where the data folder should be: the restored vault cannot be written.
        ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
        QFile blocker(dataFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    AppHarness& app = showAsItIs();
    // The harness's file picker returns this path when asked.
    app.openFile.answer = backup.fileName();
    app.click(QStringLiteral("restoreButton"));
    app.settle();
    ASSERT_NE(app.find<QObject>(QStringLiteral("passphraseDialog")), nullptr);
    EXPECT_EQ(app.text(QStringLiteral("passphraseTitle")), QStringLiteral("Enter master password"));
    app.type(QStringLiteral("passphraseField"), QStringLiteral(" backup pw "));
    app.click(QStringLiteral("passphraseOk"));
    app.settle();
    ASSERT_TRUE(app.idle());
    app.settle();
    if (c.snackBar.isEmpty()) {
        ASSERT_TRUE(becomes([&] { return controller->status(); }, unlocked));
        EXPECT_EQ(controller->vault().passwords.size(), 1);
        app.settle();
        EXPECT_NE(app.find(QStringLiteral("homeScreen")), nullptr);
        return;
    }
    // On failure the test prints the actual snack-bar text. The app must stay at first run, with
    // the restore button enabled for another try.
    EXPECT_TRUE(SnackBarService::instance()->current().startsWith(c.snackBar))
        << SnackBarService::instance()->current().toStdString();
    EXPECT_EQ(controller->status(), needsSetup);
    EXPECT_TRUE(app.find(QStringLiteral("restoreButton"))->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreTest,
    ::testing::Values(RestoreCase{"Success", BackupFile::made, QString()},
                      RestoreCase{"NotABackup", BackupFile::notABackup, QStringLiteral("Couldn't read the file")},
                      RestoreCase{"WrongPassword", BackupFile::otherPassword, QStringLiteral("Wrong backup password")},
                      RestoreCase{"OtherFailure", BackupFile::folderBlocked, QStringLiteral("Restore failed: ")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnlockScreenTest, CancelledRestoreStopsAtEachDialog)
{
    AppHarness& app = show(needsSetup);
    // With no answer set, the picker returns nothing. It is still called once, but no passphrase
    // dialog opens.
    app.click(QStringLiteral("restoreButton")); // no file chosen
    app.settle();
    EXPECT_EQ(app.openFile.calls, 1);
    EXPECT_EQ(app.find<QObject>(QStringLiteral("passphraseDialog")), nullptr);

    // An empty temporary file is enough here, because the passphrase dialog is cancelled before
    // any read.
    QTemporaryFile backup;
    ASSERT_TRUE(backup.open());
    app.openFile.answer = backup.fileName();
    app.click(QStringLiteral("restoreButton"));
    app.settle();
    app.click(QStringLiteral("passphraseCancel"));
    app.settle();
    // After the cancel, the app is still at first run and not busy.
    EXPECT_EQ(controller->status(), needsSetup);
    EXPECT_FALSE(app.unlockState()->property("busy").toBool());
}

} // namespace
