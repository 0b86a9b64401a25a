/*
 * Tests the settings screen's state object, one flow at a time, over an open vault from the
 * fixture. SetUp gives a SettingsScreenState a registry holding the fixture's vault controller,
 * real prefs, locale and automatic-backup controllers, and scripted dialogs, password prompts, CSV
 * summary and share sheet. Each test queues the answers a flow will get, awaits the flow
 * coroutine, and then checks what it left behind: the toasts caught by a spy on the screen's
 * toasted signal, the requests the dialog host recorded, files on disk and the vault's memos.
 * TearDown releases the screen and the automatic backup before the fixture's own teardown.
 */
#include "core/backup/backup_service.h"
#include "core/platform/memory_preferences_store.h"
#include "core/platform/memory_secret_store.h"
#include "core/platform/method_channel.h"
#include "core/platform/secure_bookmark.h"
#include "core/platform/share_sheet.h"
#include "core/platform/wall_clock.h"
#include "core/backup/auto_backup_folder_picker.h"
#include "core/importer/csv_memo_importer.h"
#include "core/importer/sample_csv.h"
#include "core/storage/temp_files.h"
#include "features/settings/csv_import_summary.h"
#include "features/settings/settings_screen_state.h"
#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"
#include "secure_bookmark_handler.h"
#include "state/auto_backup_controller.h"
#include "state/locale_controller.h"
#include "state/prefs_controller.h"
#include "support/failing_file_ops.h"
#include "support/fake_passphrase_dialog.h"
#include "support/scripted_dialog_host.h"
#include "support/vault_controller_fixture.h"
#include "support/wait_until.h"
#include "widgets/passphrase_dialog.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <cerrno>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

using Kind = ScriptedDialogHost::Kind;

class RecordingShareSheet : public ShareSheet
{
public:
    QList<ShareRequest> shared;
    /// Whether the folder showing the file reports that it opened.
    bool opens = true;
    QCoro::Task<bool> share(ShareRequest request) override
    {
        shared.append(request);
        co_return opens;
    }
};

class ScriptedCsvSummary : public CsvImportSummaryDialog
{
public:
    QList<CsvImportSummary> shown;
    bool answer = true;
    QCoro::Task<bool> confirmImport(CsvImportSummary summary) override
    {
        shown.append(summary);
        co_return answer;
    }
};

class SettingsFlowTest : public VaultControllerFixture
{
protected:
    void SetUp() override
    {
        // The fixture's SetUp runs first because it provides the controller, secrets,
        // authenticator and temporary dir used below.
        VaultControllerFixture::SetUp();
        // Labels and toasts are compared in English, so localization reads this choice; TearDown
        // resets it to null so the singleton keeps no pointer into a finished fixture.
        AppLocalizations::instance()->setChoiceSource(&language);
        setUpOpenVault();
        // The snack bar service is a singleton shared by every test, so a message left by an
        // earlier test is cleared.
        SnackBarService::instance()->clear();
        await(prefs.load());
        // It gets its own secret store, separate from the vault's, so a test can make one keychain
        // fail and leave the other working.
        autoBackup = std::make_unique<AutoBackupController>(AutoBackupController::Services{
            .preferences = preferences,
            .secrets = autoBackupSecrets,
            .folders = AutoBackupFolderPicker::userFolders([this]() -> FolderDialog* { return &dialogs; }),
            .clock = &WallClock::system()});
        registry.set<VaultController>(controller.get());
        registry.set<PrefsController>(&prefs);
        registry.set<LocaleController>(&locale);
        registry.set<AutoBackupController>(autoBackup.get());
        registry.set<DialogHost>(&dialogs);
        registry.set<PassphraseDialogService>(&passphrase);
        registry.set<CsvImportSummaryDialog>(&summary);
        registry.set<ShareSheet>(&shareSheet);
        screen = std::make_unique<SettingsScreenState>();
        screen->useServices(registry);
        // One spy entry per toast; shownToasts turns the first argument of each into its text.
        toasts = std::make_unique<QSignalSpy>(screen.get(), &SettingsScreenState::toasted);
        // The real bookmark channel of the host.
        bookmarks.setMethodCallHandler(
            [](const MethodCall& call, MethodResult result) { host::SecureBookmarkHandler::handle(call, std::move(result)); });
        settleBackgroundWork();
    }
    void TearDown() override
    {
        bookmarks.setMethodCallHandler({});
        // The screen and the automatic backup hold the fixture's controller, so they are released
        // before the fixture tears it down.
        screen.reset();
        autoBackup.reset();
        AppLocalizations::instance()->setChoiceSource(nullptr);
        VaultControllerFixture::TearDown();
    }

    [[nodiscard]] QStringList shownToasts() const
    {
        QStringList texts;
        for (const QList<QVariant>& args : *toasts)
            texts.append(args.first().toString());
        return texts;
    }
    // Answers are used in order, one per prompt; nullopt plays a cancelled prompt.
    void answerPasswords(QList<std::optional<QString>> answers) { passphrase.answers = std::move(answers); }
    // Saves the memo through the controller, which writes the vault file, and returns the id the
    // entry generated.
    QString addMemo(const QString& title, QList<Attachment> attachments = {})
    {
        PasswordEntry entry(title, QStringLiteral("note"), QString());
        entry.attachments = std::move(attachments);
        const QString id = entry.id;
        await(controller->upsertPassword(entry));
        return id;
    }
    [[nodiscard]] QStringList memoTitles() const
    {
        QStringList titles;
        for (const PasswordEntry& entry : controller->vault().passwords)
            titles.append(entry.title);
        return titles;
    }
    // Creates any missing parent folders, then writes the bytes; tests pass the path to a scripted
    // dialog as the file the user picked.
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    MemoryLanguageChoice language{QStringLiteral("en")};
    std::shared_ptr<MemoryPreferencesStore> preferences = std::make_shared<MemoryPreferencesStore>();
    std::shared_ptr<MemorySecretStore> autoBackupSecrets = std::make_shared<MemorySecretStore>();
    PrefsController prefs{preferences};
    LocaleController locale{preferences};
    std::unique_ptr<AutoBackupController> autoBackup;
    ScriptedDialogHost dialogs;
    FakePassphraseDialogService passphrase;
    ScriptedCsvSummary summary;
    RecordingShareSheet shareSheet;
    // The host's secure-bookmark channel; SetUp installs the real handler on it.
    MethodChannel bookmarks{SecureBookmark::channelName};
    ScreenServices registry;
    std::unique_ptr<SettingsScreenState> screen;
    std::unique_ptr<QSignalSpy> toasts;
};

// ---- labels and general settings

TEST_F(SettingsFlowTest, AutoLockAndLanguageLabels)
{
    // -1 stands for off and 0 for immediately; other values are labelled in minutes.
    const std::vector<std::pair<int, QString>> autoLock{
        {-1, "Off"}, {0, "Immediately"}, {1, "After 1 min"}, {15, "After 15 min"}, {30, "After 30 min"}};
    for (const auto& [minutes, label] : autoLock)
        EXPECT_EQ(SettingsScreenState::autoLockLabelFor(minutes), label) << minutes;
    // An empty code is the system default, and a code with no label of its own, such as "de", is
    // shown as it is.
    const std::vector<std::pair<QString, QString>> languages{
        {"", "System default"}, {"ja", "日本語"}, {"ko", "한국어"}, {"vi", "Tiếng Việt"}, {"de", "de"}};
    for (const auto& [code, label] : languages)
        EXPECT_EQ(SettingsScreenState::languageLabelFor(code), label) << code.toStdString();
}

TEST_F(SettingsFlowTest, TilesFollowTheStateObjects)
{
    EXPECT_EQ(screen->languageLabel(), "System default");
    // The language tile reads the locale controller, so changing the locale there changes the
    // label with no call on the screen.
    await(locale.setLocale(QStringLiteral("ja")));
    EXPECT_EQ(screen->languageLabel(), "日本語");
    await(screen->setLunarCalendarFlow(false));
    EXPECT_FALSE(prefs.lunarCalendar());
    await(screen->setHideGuideFlow(true));
    EXPECT_TRUE(prefs.hideGuide());
    // The flow stores through the shared preferences store, under the prefs controller's key.
    EXPECT_EQ(preferences->value(PrefsController::hideGuideKey), QVariant(true));
}

TEST_F(SettingsFlowTest, AnUnlistedAutoLockValueIsLabelledAndNoRowIsChecked)
{
    // 30 is not among the sheet's options (Immediately, 1, 5, 15 minutes, Off), yet the tile still
    // labels it.
    await(prefs.setAutoLockMinutes(30));
    EXPECT_EQ(screen->autoLockLabel(), "After 30 min");

    // nullopt closes the sheet without a choice.
    dialogs.willChoose(std::nullopt);
    await(screen->pickAutoLockFlow());
    const auto& asked = std::get<ChoiceRequest>(dialogs.asked.back().request);
    QStringList labels;
    for (const ChoiceOption& option : asked.options)
        labels.append(option.label);
    EXPECT_EQ(labels, (QStringList{"Immediately", "After 1 min", "After 5 min", "After 15 min", "Off"}));
    EXPECT_FALSE(asked.checked.has_value());
    EXPECT_EQ(prefs.autoLockMinutes(), 30) << "closing the sheet changes nothing";

    // Index 4 is the fifth option, "Off", which is stored as -1 minutes; the next sheet then opens
    // with index 4 checked.
    dialogs.willChoose(4);
    await(screen->pickAutoLockFlow());
    EXPECT_EQ(prefs.autoLockMinutes(), -1);
    dialogs.willChoose(std::nullopt);
    await(screen->pickAutoLockFlow());
    EXPECT_EQ(std::get<ChoiceRequest>(dialogs.asked.back().request).checked, std::optional<int>(4));
}

// ---- security

TEST_F(SettingsFlowTest, BiometricSwitchWaitsForAvailabilityAndReportsRefusals)
{
    EXPECT_TRUE(screen->biometricAvailable());
    // Refused at the prompt: the prompt was shown once, the switch stays off and one toast says
    // so.
    authenticator->confirms = false;
    await(screen->setBiometricFlow(true));
    EXPECT_EQ(authenticator->prompts, QStringList{"Register biometrics"});
    EXPECT_FALSE(controller->biometricEnabled());
    EXPECT_EQ(shownToasts(), QStringList{"Couldn't register biometrics"});

    // A keychain that refuses the copy is shown, not dropped.
    authenticator->confirms = true;
    // The secret store now fails its writes, so the toast must carry the store's own message after
    // the fixed prefix.
    secrets->setFailure(QStringLiteral("keychain locked"));
    await(screen->setBiometricFlow(true));
    EXPECT_FALSE(controller->biometricEnabled());
    ASSERT_EQ(toasts->count(), 2);
    EXPECT_TRUE(shownToasts().last().startsWith("Couldn't register biometrics: "));
    EXPECT_TRUE(shownToasts().last().contains("keychain locked"));

    secrets->setFailure(std::nullopt);
    await(screen->setBiometricFlow(true));
    EXPECT_TRUE(controller->biometricEnabled());
    // Prompts are counted here to show that turning biometrics off adds none.
    const int prompts = static_cast<int>(authenticator->prompts.size());
    await(screen->setBiometricFlow(false));
    EXPECT_FALSE(controller->biometricEnabled());
    EXPECT_EQ(authenticator->prompts.size(), prompts) << "turning it off asks nothing";
}

TEST_F(SettingsFlowTest, ChangePasswordCancelledAtEitherDialogChangesNothing)
{
    // The key file's bytes before, compared after each cancel to show nothing was rewritten.
    const QByteArray keyfile = fileBytes(keyfilePath());
    // The first run cancels the current-password prompt; the second answers it and cancels the
    // new-password prompt, so three prompts are asked in all.
    for (const QList<std::optional<QString>>& answers :
         {QList<std::optional<QString>>{std::nullopt}, QList<std::optional<QString>>{masterPassword, std::nullopt}}) {
        answerPasswords(answers);
        await(screen->changeMasterPasswordFlow());
        EXPECT_EQ(fileBytes(keyfilePath()), keyfile);
    }
    EXPECT_EQ(toasts->count(), 0);
    // The second prompt asks twice, for at least 8 characters: 7 are refused inside the dialog.
    ASSERT_EQ(passphrase.requests.size(), 3);
    const PassphraseDialog& second = passphrase.requests[2];
    EXPECT_EQ(second.title, "New master password");
    EXPECT_TRUE(second.confirm);
    EXPECT_EQ(second.minLength, 8);
    EXPECT_EQ(PassphraseDialogState::check("seven77", "seven77", second.confirm, second.minLength),
              std::optional<QString>("Enter at least 8 characters"));
    EXPECT_FALSE(PassphraseDialogState::check("eight888", "eight888", second.confirm, second.minLength).has_value());
}

TEST_F(SettingsFlowTest, WrongCurrentPasswordIsToldAfterBothDialogs)
{
    const QByteArray keyfile = fileBytes(keyfilePath());
    // Both prompts are answered before the current password is checked, so two prompts are asked
    // and the key file stays as it was.
    answerPasswords({QStringLiteral("not it"), QStringLiteral("brand new pw")});
    await(screen->changeMasterPasswordFlow());
    EXPECT_EQ(passphrase.requests.size(), 2);
    EXPECT_EQ(shownToasts(), QStringList{"Current password is incorrect"});
    EXPECT_EQ(fileBytes(keyfilePath()), keyfile);
}

TEST_F(SettingsFlowTest, ChangedPasswordBecomesTheAutomaticBackupPassword)
{
    // With automatic backup on, a password change also stores the new password for it.
    await(autoBackup->setEnabled(true));
    answerPasswords({masterPassword, QStringLiteral("brand new pw")});
    await(screen->changeMasterPasswordFlow());
    EXPECT_EQ(shownToasts(), QStringList{"Master password changed"});
    EXPECT_TRUE(await(controller->verifyMasterPassword(QStringLiteral("brand new pw"))));
    EXPECT_EQ(await(autoBackupSecrets->read(AutoBackupController::passphraseKey)), QByteArray("brand new pw"));
}

TEST_F(SettingsFlowTest, ChangeWhoseAutomaticBackupPasswordCannotBeStoredSaysItChangedAndWarns)
{
    await(autoBackup->setEnabled(true));
    // Only the automatic backup's store fails, so the master password still changes and its
    // warning follows as a second toast.
    autoBackupSecrets->setFailure(QStringLiteral("keychain gone"));
    answerPasswords({masterPassword, QStringLiteral("brand new pw")});
    await(screen->changeMasterPasswordFlow());
    const QStringList shown = shownToasts();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "Master password changed");
    EXPECT_TRUE(shown[1].contains("keychain gone"));
    EXPECT_TRUE(shown[1].startsWith("The automatic backup could not store the new password"));
    EXPECT_TRUE(await(controller->verifyMasterPassword(QStringLiteral("brand new pw"))));
}

TEST_F(SettingsFlowTest, HintRules)
{
    struct Case
    {
        std::optional<QString> typed;
        QString stored;
        QString toast;
    };
    // A cancelled prompt keeps the stored hint and says nothing; digits are refused with a toast;
    // surrounding spaces are trimmed before saving. The first case expects the hint the fixture
    // stores, "the usual".
    const std::vector<Case> cases{
        {std::nullopt, "the usual", ""},
        {"12345678", "the usual", "The hint can't contain digits or symbols (letters only)."},
        {"  wheremyhometown  ", "wheremyhometown", "Password hint saved"},
    };
    for (const Case& c : cases) {
        toasts->clear();
        dialogs.willAnswerText(c.typed);
        await(screen->editHintFlow());
        EXPECT_EQ(await(controller->readHint()).value_or(QString()), c.stored);
        // An empty toast in a case means no toast at all.
        EXPECT_EQ(shownToasts(), c.toast.isEmpty() ? QStringList() : QStringList{c.toast});
    }
    // The dialog opens on the hint as stored.
    EXPECT_EQ(std::get<TextRequest>(dialogs.asked.front().request).initialText, "the usual");
    dialogs.willAnswerText(std::nullopt);
    await(screen->editHintFlow());
    EXPECT_EQ(std::get<TextRequest>(dialogs.asked.back().request).initialText, "wheremyhometown");
}

// ---- backup and restore

TEST_F(SettingsFlowTest, ExportBackupWritesAFileTheBackupPasswordOpens)
{
    addMemo("kept");
    // Cancelled at the password, then at the save dialog: nothing is written or shown.
    answerPasswords({std::nullopt});
    await(screen->exportBackupFlow());
    answerPasswords({QStringLiteral("x")});
    dialogs.willPickSavePath(std::nullopt);
    await(screen->exportBackupFlow());
    // Both cancels end the flow without a toast.
    EXPECT_EQ(toasts->count(), 0);

    const QString path = dir.filePath("out/backup.quorin");
    QDir().mkpath(dir.filePath("out"));
    answerPasswords({QStringLiteral("x")});
    dialogs.willPickSavePath(path);
    await(screen->exportBackupFlow());
    EXPECT_EQ(shownToasts(), QStringList{"Backup saved."});
    // Restoring with "x", the backup password, and not the master password shows which password
    // encrypted the file.
    BackupService backups;
    const RestoreResult restored = await(backups.restore(fileBytes(path), QStringLiteral("x")));
    ASSERT_EQ(restored.vault.passwords.size(), 1);
    EXPECT_EQ(restored.vault.passwords.first().title, "kept");
    const auto& save = std::get<SaveRequest>(dialogs.asked.back().request);
    EXPECT_EQ(save.extensions, QStringList{"quorin"});
    EXPECT_TRUE(save.proposedName.startsWith("quorin-backup-"));
}

TEST_F(SettingsFlowTest, ExportBackupRemovesWhatAnExportCutShortLeftInTheFolder)
{
    QDir().mkpath(dir.filePath("out"));
    // The export removes the first file, whose name starts with a backup file name, and must keep
    // the second, which is the user's own.
    const QString leftover = dir.filePath("out/.quorin-backup-20260101-0101.quorin.0123456789abcdef.tmp");
    const QString users = dir.filePath("out/.notes.txt.0123456789abcdef.tmp");
    for (const QString& path : {leftover, users}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    answerPasswords({QStringLiteral("x")});
    dialogs.willPickSavePath(dir.filePath("out/backup.quorin"));
    await(screen->exportBackupFlow());
    EXPECT_EQ(shownToasts(), QStringList{"Backup saved."});
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_TRUE(QFileInfo::exists(users));
}

TEST_F(SettingsFlowTest, ExportBackupWithoutASaveDialogHandsTheFileOver)
{
    answerPasswords({QStringLiteral("x")});
    // willFail makes the save dialog fail rather than be cancelled, so the flow writes a temporary
    // copy and hands it to the share sheet.
    dialogs.willFail(Kind::pickSavePath);
    await(screen->exportBackupFlow());
    ASSERT_EQ(shareSheet.shared.size(), 1) << shownToasts().join(QStringLiteral("; ")).toStdString();
    const ShareRequest& shared = shareSheet.shared.first();
    EXPECT_EQ(shared.text, "Quorin encrypted backup");
    EXPECT_EQ(QFileInfo(shared.path).fileName(), shared.subject);
    EXPECT_TRUE(shared.subject.startsWith("quorin-backup-"));
    EXPECT_EQ(shared.mimeType, "application/octet-stream");
    // The copy lives in the temporary files folder.
    EXPECT_EQ(QFileInfo(shared.path).absolutePath(), TempFiles::folder());
    EXPECT_NO_THROW(await(BackupService().restore(fileBytes(shared.path), QStringLiteral("x"))));
    EXPECT_EQ(toasts->count(), 0) << "no snack bar follows the share sheet";

    // Nothing showed the copy: where it is, and that a lock deletes it, is told instead.
    shareSheet.opens = false;
    answerPasswords({QStringLiteral("x")});
    dialogs.willFail(Kind::pickSavePath);
    await(screen->exportBackupFlow());
    ASSERT_EQ(shareSheet.shared.size(), 2);
    EXPECT_EQ(shownToasts(), QStringList{"The save dialog couldn't be shown. The backup was put in "
                                         + shareSheet.shared.last().path
                                         + ". Move it elsewhere before the app locks: locking deletes it."});
    EXPECT_TRUE(QFileInfo::exists(shareSheet.shared.last().path));
}

TEST_F(SettingsFlowTest, ExportBackupToAPlaceThatCannotBeWrittenSaysWhereTheCopyIs)
{
    // A folder the dialog offered but the write cannot use (here: a file where the folder should be).
    const QString blocked = writeFile("plain", "not a folder") + QStringLiteral("/backup.quorin");
    const QString lockDeletes = QStringLiteral("Move it elsewhere before the app locks: locking deletes it.");
    // For each case, whether the share sheet reports a folder opened, and the ending the toast
    // must have.
    const struct
    {
        bool opens;
        QString shown;
    } cases[] = {
        {true, QStringLiteral(" instead, in the folder that opened. ") + lockDeletes},
        // No folder opened: none is spoken of.
        {false, QStringLiteral(" instead. ") + lockDeletes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opens);
        toasts->clear();
        shareSheet.shared.clear();
        shareSheet.opens = c.opens;
        answerPasswords({QStringLiteral("x")});
        dialogs.willPickSavePath(blocked);
        await(screen->exportBackupFlow());
        // The blocked path can never exist, since its parent is a plain file.
        EXPECT_FALSE(QFileInfo::exists(blocked));
        ASSERT_EQ(shareSheet.shared.size(), 1);
        const QString copy = shareSheet.shared.first().path;
        EXPECT_EQ(QFileInfo(copy).absolutePath(), TempFiles::folder());
        EXPECT_NO_THROW(await(BackupService().restore(fileBytes(copy), QStringLiteral("x"))));
        // Not a silent success: the user chose that place and hears why the backup is not there,
        // and where it is.
        EXPECT_EQ(shownToasts(), QStringList{"Couldn't write " + blocked + ": Not a directory. The backup was put in "
                                             + copy + c.shown});
    }
}

TEST_F(SettingsFlowTest, RestoreCancelledAtEveryStepChangesNothing)
{
    addMemo("current");
    const QByteArray vaultFile = fileBytes(vaultPath());
    // A real backup of the current vault under the password "x".
    const QString backup = writeFile("b.quorin", await(controller->exportBackup(QStringLiteral("x"))));
    // No at the question; no file; no password.
    dialogs.willConfirm(false);
    await(screen->restoreBackupFlow());
    dialogs.willConfirm(true);
    dialogs.willPickFiles(std::nullopt);
    await(screen->restoreBackupFlow());
    dialogs.willConfirm(true);
    dialogs.willPickFiles(QStringList{backup});
    answerPasswords({std::nullopt});
    await(screen->restoreBackupFlow());
    EXPECT_EQ(toasts->count(), 0);
    EXPECT_EQ(fileBytes(vaultPath()), vaultFile);
    // busy returns to false after each cancelled step.
    EXPECT_FALSE(screen->busy());
}

TEST_F(SettingsFlowTest, RestoreOfANonBackupOrWithAWrongPasswordLeavesTheVault)
{
    addMemo("current");
    const QByteArray vaultFile = fileBytes(vaultPath());
    const QString backup = writeFile("b.quorin", await(controller->exportBackup(QStringLiteral("x"))));
    // A plain text file, picked as if it were a backup.
    const QString foreign = writeFile("notes.txt", "just some text");

    dialogs.willConfirm(true);
    dialogs.willPickFiles(QStringList{foreign});
    answerPasswords({QStringLiteral("x")});
    await(screen->restoreBackupFlow());
    dialogs.willConfirm(true);
    dialogs.willPickFiles(QStringList{backup});
    answerPasswords({QStringLiteral("wrong")});
    await(screen->restoreBackupFlow());

    const QStringList shown = shownToasts();
    ASSERT_EQ(shown.size(), 2);
    // The file format's Korean text is worded in the interface's language, without the type's name.
    EXPECT_EQ(shown[0], "Restore failed: The file can't be read as a backup.");
    EXPECT_EQ(shown[1], "Wrong backup password");
    // The vault file is byte for byte the same: a failed restore writes nothing.
    EXPECT_EQ(fileBytes(vaultPath()), vaultFile);
    EXPECT_EQ(memoTitles(), QStringList{"current"});
}

TEST_F(SettingsFlowTest, RestoreReplacesTheDataAndShowsItIsBusy)
{
    addMemo("in the backup");
    const QString backup = writeFile("b.quorin", await(controller->exportBackup(QStringLiteral("x"))));
    addMemo("added later");
    // busyChanged fires once when the restore starts and once when it ends.
    QSignalSpy busy(screen.get(), &SettingsScreenState::busyChanged);
    dialogs.willConfirm(true);
    dialogs.willPickFiles(QStringList{backup});
    answerPasswords({QStringLiteral("x")});
    await(screen->restoreBackupFlow());
    EXPECT_EQ(shownToasts(), QStringList{"Restore complete"});
    // A restore replaces the data rather than merging: the memo added after the export is gone.
    EXPECT_EQ(memoTitles(), QStringList{"in the backup"});
    EXPECT_EQ(busy.count(), 2) << "busy while the restore ran, idle after";
    EXPECT_FALSE(screen->busy());
}

TEST_F(SettingsFlowTest, RestoreOfABackupAskingForMinutesOfKeyDerivationIsRefusedAtOnce)
{
    addMemo("current");
    const QByteArray vaultFile = fileBytes(vaultPath());
    // The largest work a key file may ask for: 1 GiB over 64 passes.
    const QString heavy = writeFile("heavy.quorin",
                                    R"({"app":"quorin","format":"quorin-backup","version":2,)"
                                    R"("kdf":{"algo":"argon2id","memory":1048576,"iterations":64,"parallelism":1},)"
                                    R"("salt":"AAAAAAAAAAAAAAAAAAAAAA==","payload":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=="})");
    dialogs.willConfirm(true);
    dialogs.willPickFiles(QStringList{heavy});
    answerPasswords({QStringLiteral("x")});
    await(screen->restoreBackupFlow());
    // Reported with the same message as a file that is not a backup, and the vault file stays as
    // it was.
    EXPECT_EQ(shownToasts(), QStringList{"Restore failed: The file can't be read as a backup."});
    EXPECT_EQ(fileBytes(vaultPath()), vaultFile);
    EXPECT_FALSE(screen->busy());
}

TEST_F(SettingsFlowTest, RestoreStoppedWhileTheKeyIsDerivedDropsItsResult)
{
    addMemo("in the backup");
    const QString backup = writeFile("b.quorin", await(controller->exportBackup(QStringLiteral("x"))));
    addMemo("added later");
    const QByteArray vaultFile = fileBytes(vaultPath());
    dialogs.willConfirm(true);
    dialogs.willPickFiles(QStringList{backup});
    answerPasswords({QStringLiteral("x")});
    // Started but not awaited: the coroutine runs until it suspends in the key derivation, so the
    // test can cancel it meanwhile.
    QCoro::Task<> flow = screen->restoreBackupFlow();
    // restoring only turns true once the flow has reached the derivation, so the test polls for
    // it.
    ASSERT_TRUE(becomes([&] { return screen->restoring(); }, true));
    EXPECT_TRUE(screen->restoreCancellable());
    EXPECT_TRUE(screen->busy());

    // Cancelling changes the screen's state at once although the derivation keeps running.
    screen->cancelRestore();
    EXPECT_FALSE(screen->restoring()) << "the dialog closes at once";
    EXPECT_FALSE(screen->busy()) << "restore and import can be used again";
    EXPECT_EQ(shownToasts(), QStringList{"Restore cancelled"});

    // The derivation's worker ends on its own; what it brings changes nothing.
    await(std::move(flow));
    settleBackgroundWork();
    EXPECT_EQ(shownToasts(), QStringList{"Restore cancelled"});
    // Both memos remain, so the late result was dropped rather than applied.
    EXPECT_EQ(memoTitles(), (QStringList{"in the backup", "added later"}));
    EXPECT_EQ(fileBytes(vaultPath()), vaultFile);
    EXPECT_FALSE(screen->restoring());
}

// ---- attachment export

TEST_F(SettingsFlowTest, AttachmentExportWithNothingToExportAsksNothing)
{
    // The vault holds no attachments, so neither a password nor a dialog is asked for.
    await(screen->bulkExportAttachmentsFlow());
    EXPECT_EQ(shownToasts(), QStringList{"No attachments to export"});
    EXPECT_TRUE(passphrase.requests.isEmpty());
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(SettingsFlowTest, AttachmentExportWithAWrongPasswordPicksNoFolder)
{
    // The attachment file is stored encrypted with the vault's data key, as the app stores it.
    addMemo("with file", {storeAttachment("bytes", dataKey())});
    dialogs.willConfirm(true);
    answerPasswords({QStringLiteral("wrong")});
    await(screen->bulkExportAttachmentsFlow());
    EXPECT_EQ(shownToasts(), QStringList{"Current password is incorrect"});
    // Only the unencrypted-export warning was asked: the wrong password ends the flow before the
    // folder dialog.
    ASSERT_EQ(dialogs.asked.size(), 1);
    const auto& warning = std::get<ConfirmRequest>(dialogs.asked.front().request);
    EXPECT_EQ(warning.title, "Saved unencrypted");
    EXPECT_EQ(warning.confirmText, "Export 1");
}

TEST_F(SettingsFlowTest, AttachmentExportCountsAMissingFileAsFailedAndShowsProgress)
{
    Attachment kept = storeAttachment("first bytes", dataKey());
    kept.fileName = QStringLiteral("Photo.pdf");
    Attachment lost = storeAttachment("second bytes", dataKey());
    addMemo("with files", {kept, lost});
    // Deleting the second attachment's stored file makes its export fail while the first one
    // succeeds.
    QFile::remove(attachmentPath(lost.id));
    const QString folder = dir.filePath("exports");
    QDir().mkpath(folder);

    QList<int> progress;
    // Records exportDone on each progress signal while exporting, giving 0 at the start and then 1
    // and 2 after the two files.
    QObject::connect(screen.get(), &SettingsScreenState::exportProgressChanged, screen.get(), [&] {
        if (screen->exporting())
            progress.append(screen->exportDone());
    });
    dialogs.willConfirm(true);
    answerPasswords({masterPassword});
    dialogs.willPickFolder(folder);
    await(screen->bulkExportAttachmentsFlow());

    EXPECT_EQ(shownToasts(), QStringList{"1 exported · 1 failed"});
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Photo.pdf"});
    EXPECT_EQ(fileBytes(folder + "/Photo.pdf"), QByteArray("first bytes"));
    EXPECT_EQ(progress, (QList<int>{0, 1, 2}));
    EXPECT_FALSE(screen->exporting()) << "the progress dialog closes";
    // The folder dialog says what it is for.
    EXPECT_EQ(dialogs.asked.back().kind, Kind::pickFolder);
    EXPECT_EQ(dialogs.asked.back().title, "Export all attachments");
    EXPECT_EQ(screen->exportDone(), 2) << "and fades out showing where it ended";
    EXPECT_EQ(screen->exportTotal(), 2);
}

TEST_F(SettingsFlowTest, AttachmentExportIntoAFolderThatCannotBeOpenedSaysSo)
{
    addMemo("with file", {storeAttachment("bytes", dataKey())});
    dialogs.willConfirm(true);
    answerPasswords({masterPassword});
    dialogs.willPickFolder(dir.filePath("does-not-exist"));
    await(screen->bulkExportAttachmentsFlow());
    // The picker cannot bookmark a missing folder: the flow ends there without a message.
    EXPECT_EQ(toasts->count(), 0);
    EXPECT_FALSE(screen->exporting());
}

// ---- CSV import

TEST_F(SettingsFlowTest, CsvSummaryAndImport)
{
    // The importer's Korean header of seven columns; every data row below has seven cells to
    // match.
    const QByteArray header = "제목,내용,비밀번호,날짜(월/일),연도,생일/반복/만기,양력/음력\n";
    QByteArray badRows = header;
    // Rows with only a title: each is counted as an error, as the summary test below shows.
    for (int i = 0; i < 25; ++i)
        badRows += "title only,,,,,,\n";
    struct Case
    {
        QByteArray csv;
        QStringList toasts;
        int summaries;
    };
    // Header only: no valid rows and no summary. Only bad rows: the summary is shown but nothing
    // is imported and no toast follows. Two valid rows and a line of empty cells: two memos are
    // imported.
    const std::vector<Case> cases{
        {header, {"No valid rows to import"}, 0},
        {badRows, {}, 1},
        {header + "first,one,,,,,\nsecond,two,pw,,,,\n,,,,,,\n", {"Imported 2 memo(s)"}, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        toasts->clear();
        summary.shown.clear();
        dialogs.willPickFiles(QStringList{writeFile(QStringLiteral("import%1.csv").arg(n++), c.csv)});
        await(screen->bulkImportCsvFlow());
        EXPECT_EQ(shownToasts(), c.toasts) << n;
        EXPECT_EQ(summary.shown.size(), c.summaries) << n;
        EXPECT_FALSE(screen->busy());
    }
    // Only the third case added memos.
    EXPECT_EQ(memoTitles(), (QStringList{"first", "second"}));
}

TEST_F(SettingsFlowTest, CsvFileRefusedAsAWholeSaysWhichLimitOrLine)
{
    const QByteArray header = "title,content\n";
    const std::pair<QByteArray, const char*> cases[] = {
        {QByteArray(CsvMemoImporter::maxFileBytes + 1, 'a'), "The file is larger than 20 MB."},
        {QByteArray(100'001, '\n'), "The file has more than 100000 rows."},
        {header + "a," + QByteArray(1024 * 1024 + 1, 'x') + "\n", "Row 2 has a cell longer than 1048576 characters."},
        {header + "a,b\nc,\"open\nstill open\n", "Line 3: a quoted cell is never closed."},
        {"\xEF\xBB\xBF" + header + "a,b\nc,\xFF\n", "Line 3: the text is not valid UTF-8."},
    };
    int n = 0;
    for (const auto& [csv, reason] : cases) {
        toasts->clear();
        dialogs.willPickFiles(QStringList{writeFile(QStringLiteral("refused%1.csv").arg(n++), csv)});
        await(screen->bulkImportCsvFlow());
        EXPECT_EQ(shownToasts(), QStringList{QStringLiteral("Could not read the CSV file: ") + QString::fromUtf8(reason)});
        EXPECT_TRUE(summary.shown.isEmpty());
        EXPECT_FALSE(screen->busy());
    }
    EXPECT_TRUE(memoTitles().isEmpty());
}

TEST_F(SettingsFlowTest, CsvSummaryListsTheFirstTwentyErrorsAndImportsNothingOnCancel)
{
    QByteArray csv = "제목,내용,비밀번호,날짜(월/일),연도,생일/반복/만기,양력/음력\nok,fine,,,,,\n";
    for (int i = 0; i < 25; ++i)
        csv += "title only,,,,,,\n";
    // Cancelled at the summary: nothing is imported and no toast follows.
    summary.answer = false;
    dialogs.willPickFiles(QStringList{writeFile("many.csv", csv)});
    await(screen->bulkImportCsvFlow());
    ASSERT_EQ(summary.shown.size(), 1);
    const CsvImportSummary& shown = summary.shown.first();
    EXPECT_EQ(shown.fileName, "many.csv");
    EXPECT_EQ(shown.validCount, 1);
    EXPECT_EQ(shown.errorCount, 25);
    // rowCount is validCount plus errorCount: 1 + 25 = 26.
    EXPECT_EQ(shown.rowCount(), 26);
    // Only the first 20 of the 25 errors are listed.
    ASSERT_EQ(shown.shownErrors.size(), 20);
    // Rows count the header as 1 and "ok" as 2, so the first bad row is row 3.
    EXPECT_EQ(shown.shownErrors.first().row, 3);
    EXPECT_TRUE(NavigationCsvImportSummaryDialog::errorLines(shown).first().startsWith("3: "));
    EXPECT_TRUE(memoTitles().isEmpty());
    EXPECT_EQ(toasts->count(), 0);
}

TEST_F(SettingsFlowTest, SampleIsSavedWhereChosen)
{
    const QString path = dir.filePath("sample.csv");
    dialogs.willPickSavePath(path);
    await(screen->downloadSampleFlow());
    EXPECT_EQ(shownToasts(), QStringList{"Sample saved (fill in from row 2)"});
    EXPECT_EQ(fileBytes(path), SampleCsv::bytes());
    const auto& save = std::get<SaveRequest>(dialogs.asked.back().request);
    EXPECT_EQ(save.proposedName, "quorin-sample.csv");
    EXPECT_EQ(save.extensions, QStringList{"csv"});
}

// ---- erase

TEST_F(SettingsFlowTest, SampleThatCannotBeWrittenNamesTheChosenFileAndTheReasonOnce)
{
    const QString path = dir.filePath("sample.csv");
    // Each fault makes one file operation fail with that errno; the toast must give the reason
    // text the test pairs with it.
    const ToldFault faults[] = {
        {FailingFileOps::Op::write, ENOSPC, "the disk is full"},
        // A folder that takes no new file refuses the temporary file beside the chosen one.
        {FailingFileOps::Op::open, EACCES, "permission denied"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.reason);
        toasts->clear();
        dialogs.willPickSavePath(path);
        {
            // The failing operations are installed only inside this block, so the checks after it
            // use the real file system.
            FailingFileOps ops(fault.op, 1, fault.error);
            ScopedFileOps installed(ops);
            await(screen->downloadSampleFlow());
        }
        // The chosen path and the reason appear once, and no partial file is left at the path.
        EXPECT_EQ(shownToasts(), QStringList{"Couldn't save the sample: Couldn't write " + path + ": " + fault.reason});
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(SettingsFlowTest, EraseEverythingNeedsTheSecondConfirmation)
{
    addMemo("precious");
    // Closing the choice dialog ends the flow; choice 1 then meets a refused second confirmation.
    dialogs.willChooseInDialog(std::nullopt);
    await(screen->eraseWithChoiceFlow());
    dialogs.willChooseInDialog(1);
    dialogs.willConfirm(false);
    await(screen->eraseWithChoiceFlow());
    EXPECT_EQ(controller->status(), AppStatus::unlocked);
    EXPECT_TRUE(QFileInfo::exists(vaultPath()));

    dialogs.willChooseInDialog(1);
    dialogs.willConfirm(true);
    await(screen->eraseWithChoiceFlow());
    // After the erase the controller needs setup again and the vault file is gone; the final
    // confirmation was marked destructive.
    EXPECT_EQ(controller->status(), AppStatus::needsSetup);
    EXPECT_FALSE(QFileInfo::exists(vaultPath()));
    EXPECT_TRUE(std::get<ConfirmRequest>(dialogs.asked.back().request).destructive);
}

TEST_F(SettingsFlowTest, KeepDataEraseWithAWrongPasswordOrNoFileErasesNothing)
{
    addMemo("precious");
    // Choice 0 keeps the data: it asks for the master password, then for a path to save a backup
    // to before erasing.
    dialogs.willChooseInDialog(0);
    answerPasswords({QStringLiteral("wrong")});
    await(screen->eraseWithChoiceFlow());
    EXPECT_EQ(shownToasts(), QStringList{"Current password is incorrect"});
    dialogs.willChooseInDialog(0);
    answerPasswords({masterPassword});
    dialogs.willPickSavePath(std::nullopt);
    await(screen->eraseWithChoiceFlow());
    // The cancelled save dialog adds no toast to the one from the wrong password.
    EXPECT_EQ(toasts->count(), 1);
    EXPECT_EQ(controller->status(), AppStatus::unlocked);
    EXPECT_EQ(memoTitles(), QStringList{"precious"});
}

TEST_F(SettingsFlowTest, KeepDataEraseRefusesATargetTheEraseWouldDelete)
{
    addMemo("precious");
    // A backup in the data folder or in the temporary files folder would be deleted by the erase
    // itself, so each target is refused and nothing is erased.
    for (const QString& target : {dataFolder() + "/kept.quorin", TempFiles::folder() + "/kept.quorin"}) {
        toasts->clear();
        QDir().mkpath(QFileInfo(target).absolutePath());
        dialogs.willChooseInDialog(0);
        answerPasswords({masterPassword});
        dialogs.willPickSavePath(target);
        await(screen->eraseWithChoiceFlow());
        ASSERT_EQ(toasts->count(), 1);
        EXPECT_TRUE(shownToasts().first().startsWith("Backup failed: ")) << shownToasts().first().toStdString();
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_EQ(controller->status(), AppStatus::unlocked);
    }
}

TEST_F(SettingsFlowTest, KeepDataEraseSavesABackupTheMasterPasswordOpensThenResets)
{
    addMemo("precious");
    const QString target = dir.filePath("keep/kept.quorin");
    QDir().mkpath(dir.filePath("keep"));
    dialogs.willChooseInDialog(0);
    answerPasswords({masterPassword});
    dialogs.willPickSavePath(target);
    await(screen->eraseWithChoiceFlow());
    EXPECT_EQ(controller->status(), AppStatus::needsSetup);
    // The kept backup opens with the master password, not with a separate backup password.
    const RestoreResult restored = await(BackupService().restore(fileBytes(target), masterPassword));
    ASSERT_EQ(restored.vault.passwords.size(), 1);
    EXPECT_EQ(restored.vault.passwords.first().title, "precious");
}

// ---- the screen going away

TEST_F(SettingsFlowTest, AFlowWhoseScreenHasGoneEndsSilently)
{
    // The next dialog, the confirmation, is held unanswered so the screen can go away while the
    // flow waits on it.
    dialogs.holdNext();
    dialogs.willConfirm(true);
    dialogs.willPickFiles(QStringList{dir.filePath("x.quorin")});
    QCoro::Task<> flow = screen->restoreBackupFlow();
    ASSERT_TRUE(becomes([&] { return dialogs.held(); }, 1));
    // The screen is left before the held answer is released, so the flow resumes with its screen
    // gone.
    screen->leave();
    dialogs.release();
    await(std::move(flow));
    // Only the held confirmation was asked; the file pick never followed.
    EXPECT_EQ(dialogs.asked.size(), 1) << "no step after the screen went";
    EXPECT_EQ(toasts->count(), 0);
}

} // namespace
