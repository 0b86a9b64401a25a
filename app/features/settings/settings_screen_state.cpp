#include "features/settings/settings_screen_state.h"

#include "core/crypto/decryption_exception.h"
#include "core/export/bulk_attachment_export.h"
#include "core/importer/csv_memo_importer.h"
#include "core/importer/sample_csv.h"
#include "core/platform/share_sheet.h"
#include "core/platform/user_folder_picker.h"
#include "core/platform/user_folder_target.h"
#include "core/storage/durable_file.h"
#include "core/storage/run_in_background.h"
#include "core/storage/stale_temporaries.h"
#include "core/storage/temp_files.h"
#include "core/validation/validators.h"
#include "features/settings/csv_import_summary.h"
#include "features/settings/retained_backup_check.h"
#include "l10n/l10n_helpers.h"
#include "state/auto_backup_controller.h"
#include "state/locale_controller.h"
#include "state/prefs_controller.h"
#include "state/vault_controller.h"
#include "widgets/dialog_host.h"
#include "widgets/navigation_service.h"
#include "widgets/passphrase_dialog.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <exception>

namespace quorin {

namespace {

QString failureText(const std::exception& failure)
{
    return QString::fromUtf8(failure.what());
}

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    return file.readAll();
}

// Requests are built outside the coroutines: GCC 12 miscompiles a braced list inside a co_await.
SaveRequest saveRequest(const QString& title, const QString& proposedName, const QString& extension)
{
    return SaveRequest{.title = title, .proposedName = proposedName, .extensions = QStringList(extension)};
}

OpenFilesRequest openOneRequest(const QString& title, const QString& extension)
{
    return OpenFilesRequest{.title = title,
                            .extensions = extension.isEmpty() ? QStringList() : QStringList(extension),
                            .multiple = false};
}

PassphraseDialog passphrasePrompt(const QString& title, const QString& message, bool confirm, int minLength)
{
    return PassphraseDialog{.title = title, .message = message, .confirm = confirm, .minLength = minLength};
}

ConfirmRequest confirmRequest(const QString& title, const QString& message, const QString& confirmText,
                              bool destructive)
{
    return ConfirmRequest{
        .title = title, .message = message, .confirmText = confirmText, .cancelText = {}, .destructive = destructive};
}

} // namespace

const QList<int> SettingsScreenState::autoLockValues{0, 1, 5, 15, -1};

SettingsScreenState::SettingsScreenState(QObject* parent) : ScreenState(parent) {}

SettingsScreenState::~SettingsScreenState() = default;

void SettingsScreenState::readServices(const ScreenServices& services)
{
    vault_ = services.get<VaultController>();
    prefs_ = services.get<PrefsController>();
    locale_ = services.get<LocaleController>();
    autoBackup_ = services.get<AutoBackupController>();
    dialogs_ = services.get<DialogHost>();
    passphrase_ = services.get<PassphraseDialogService>();
    share_ = services.get<ShareSheet>();
    if (!share_)
        share_ = &ShareSheet::platform();
    csvSummary_ = services.get<CsvImportSummaryDialog>();
    if (!csvSummary_) {
        if (auto* navigation = services.get<NavigationService>()) {
            ownCsvSummary_ = std::make_unique<NavigationCsvImportSummaryDialog>(*navigation);
            csvSummary_ = ownCsvSummary_.get();
        }
    }
    // Every change of a state object the tiles read rebuilds them.
    const auto refresh = [this] { Q_EMIT refreshed(); };
    if (vault_) {
        connect(vault_, &VaultController::changed, this, refresh);
        connect(vault_, &VaultController::changed, this, [this] { start(refreshBiometricAvailability()); });
    }
    if (prefs_)
        connect(prefs_, &PrefsController::changed, this, refresh);
    if (locale_)
        connect(locale_, &LocaleController::changed, this, refresh);
    start(refreshBiometricAvailability());
    Q_EMIT refreshed();
}

// ---- labels

QString SettingsScreenState::autoLockLabelFor(int minutes)
{
    if (minutes == -1)
        //% "Off"
        return qtTrId("settings.autoLock.off");
    if (minutes == 0)
        //% "Immediately"
        return qtTrId("settings.autoLock.immediately");
    //% "After %1 min"
    return qtTrId("settings.autoLock.after").arg(minutes);
}

QString SettingsScreenState::languageLabelFor(const QString& code)
{
    if (code.isEmpty())
        //% "System default"
        return qtTrId("settings.language.system");
    // Each language by its own name, whatever the interface language.
    static const QHash<QString, QString> names{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
    };
    return names.value(code, code);
}

QString SettingsScreenState::languageLabel() const
{
    return languageLabelFor(locale_ ? locale_->localeCode() : QString());
}

QString SettingsScreenState::autoLockLabel() const
{
    return autoLockLabelFor(prefs_ ? prefs_->autoLockMinutes() : 5);
}

bool SettingsScreenState::hideGuide() const
{
    return prefs_ && prefs_->hideGuide();
}

bool SettingsScreenState::lunarCalendar() const
{
    return prefs_ && prefs_->lunarCalendar();
}

bool SettingsScreenState::biometricEnabled() const
{
    return vault_ && vault_->biometricEnabled();
}

// ---- small helpers

void SettingsScreenState::toast(const QString& text)
{
    SnackBarService::instance()->show(text);
    Q_EMIT toasted(text);
}

void SettingsScreenState::changeBusy(int delta)
{
    const bool before = busy();
    busyCount_ += delta;
    if (busy() != before)
        Q_EMIT busyChanged();
}

void SettingsScreenState::setExportProgress(bool exporting, int done, int total)
{
    if (exporting_ == exporting && exportDone_ == done && exportTotal_ == total)
        return;
    exporting_ = exporting;
    exportDone_ = done;
    exportTotal_ = total;
    Q_EMIT exportProgressChanged();
}

QCoro::Task<std::optional<QString>> SettingsScreenState::askMasterPassword(QString message)
{
    const PassphraseDialog prompt = passphrasePrompt(qtTrId("passphrase.enterMasterTitle"), message, false, 1);
    co_return co_await passphrase_->showPassphraseDialog(prompt);
}

QCoro::Task<std::optional<bool>> SettingsScreenState::verified(QString password)
{
    auto self = guard(this);
    bool ok = false;
    std::optional<QString> failure;
    try {
        ok = co_await vault_->verifyMasterPassword(std::move(password));
    } catch (const std::exception& error) {
        failure = failureText(error);
    }
    if (!self)
        co_return std::nullopt;
    if (failure) {
        //% "Couldn't check the password: %1"
        self->toast(qtTrId("settings.verifyFailed").arg(*failure));
        co_return std::nullopt;
    }
    if (!ok) {
        //% "Current password is incorrect"
        self->toast(qtTrId("settings.wrongCurrentPassword"));
        co_return std::nullopt;
    }
    co_return true;
}

// ---- general

QCoro::Task<> SettingsScreenState::setHideGuideFlow(bool value)
{
    auto self = guard(this);
    try {
        co_await prefs_->setHideGuide(value);
    } catch (const std::exception& error) {
        if (self)
            //% "Couldn't save the setting: %1"
            self->toast(qtTrId("settings.prefsFailed").arg(failureText(error)));
    }
}

QCoro::Task<> SettingsScreenState::setLunarCalendarFlow(bool value)
{
    auto self = guard(this);
    try {
        co_await prefs_->setLunarCalendar(value);
    } catch (const std::exception& error) {
        if (self)
            self->toast(qtTrId("settings.prefsFailed").arg(failureText(error)));
    }
}

// ---- security

QCoro::Task<> SettingsScreenState::refreshBiometricAvailability()
{
    auto self = guard(this);
    const quint64 ask = ++availabilityAsks_;
    if (!vault_)
        co_return;
    bool available = false;
    try {
        available = co_await vault_->biometricAvailable();
    } catch (...) {
        // A machine whose check fails counts as one without biometrics.
    }
    if (!self || self->availabilityAsks_ != ask || self->biometricAvailable_ == available)
        co_return;
    self->biometricAvailable_ = available;
    Q_EMIT self->refreshed();
}

QCoro::Task<> SettingsScreenState::setBiometricFlow(bool on)
{
    auto self = guard(this);
    if (!on) {
        try {
            co_await vault_->disableBiometric();
        } catch (const std::exception& error) {
            if (self)
                //% "Couldn't turn off biometric unlock: %1"
                self->toast(qtTrId("settings.biometricOffFailed").arg(failureText(error)));
        }
        if (self)
            Q_EMIT self->refreshed();
        co_return;
    }
    if (!biometricAvailable_) {
        Q_EMIT refreshed();
        co_return;
    }
    bool enabled = false;
    std::optional<QString> failure;
    try {
        //% "Register biometrics"
        enabled = co_await vault_->enableBiometric(qtTrId("settings.biometricReason"));
    } catch (const std::exception& error) {
        // A keychain that refuses the copy of the key.
        failure = failureText(error);
    }
    if (!self)
        co_return;
    if (!enabled) {
        //% "Couldn't register biometrics"
        const QString text = qtTrId("settings.biometricFailed");
        self->toast(failure ? text + QStringLiteral(": ") + *failure : text);
    }
    // The switch follows the controller's flag.
    Q_EMIT self->refreshed();
}

QCoro::Task<> SettingsScreenState::changeMasterPasswordFlow()
{
    auto self = guard(this);
    const PassphraseDialog currentPrompt =
        passphrasePrompt(qtTrId("passphrase.currentMasterTitle"), qtTrId("passphrase.currentMasterMessage"), false, 1);
    const std::optional<QString> current = co_await passphrase_->showPassphraseDialog(currentPrompt);
    if (!self || !current)
        co_return;
    const PassphraseDialog nextPrompt =
        passphrasePrompt(qtTrId("passphrase.newMasterTitle"), qtTrId("passphrase.newMasterMessage"), true, 8);
    const std::optional<QString> next = co_await self->passphrase_->showPassphraseDialog(nextPrompt);
    if (!self || !next)
        co_return;
    VaultController* vault = self->vault_;
    QPointer<AutoBackupController> autoBackup = self->autoBackup_;
    try {
        co_await vault->changeMasterPassword(*current, *next);
    } catch (const DecryptionException&) {
        if (self)
            self->toast(qtTrId("settings.wrongCurrentPassword"));
        co_return;
    } catch (const std::exception& error) {
        if (self)
            //% "Change failed: %1"
            self->toast(qtTrId("settings.changeFailed").arg(failureText(error)));
        co_return;
    }
    // The key file holds the new password now: the automatic backup follows it even when the
    // screen has gone meanwhile.
    std::optional<QString> backupFailure;
    if (autoBackup) {
        try {
            co_await autoBackup->updatePassphraseIfEnabled(*next);
        } catch (const std::exception& error) {
            backupFailure = failureText(error);
        }
    }
    if (!self)
        co_return;
    //% "Master password changed"
    self->toast(qtTrId("settings.passwordChanged"));
    if (backupFailure)
        //% "The automatic backup could not store the new password (%1). Turn it off and on again to enter it."
        self->toast(qtTrId("settings.autoBackupPasswordNotStored").arg(*backupFailure));
}

QCoro::Task<> SettingsScreenState::editHintFlow()
{
    auto self = guard(this);
    std::optional<QString> stored;
    try {
        stored = co_await vault_->readHint();
    } catch (const std::exception& error) {
        if (self)
            //% "Couldn't read the password hint: %1"
            self->toast(qtTrId("settings.hintReadFailed").arg(failureText(error)));
        co_return;
    }
    if (!self)
        co_return;
    TextRequest request;
    //% "Edit password hint"
    request.title = qtTrId("settings.editHint");
    request.placeholder = qtTrId("setup.hintExample");
    request.initialText = stored.value_or(QString());
    //% "Save"
    request.confirmText = qtTrId("settings.save");
    request.allowEmpty = true;
    const std::optional<QString> text = co_await self->dialogs_->askText(request);
    if (!self || !text)
        co_return;
    if (const std::optional<HintError> error = Validators::passwordHint(*text)) {
        self->toast(L10nHelpers::hintErrorMessage(*error));
        co_return;
    }
    try {
        co_await self->vault_->updateHint(text->trimmed());
    } catch (const std::exception& error) {
        if (self)
            //% "Couldn't save the password hint: %1"
            self->toast(qtTrId("settings.hintSaveFailed").arg(failureText(error)));
        co_return;
    }
    if (self)
        //% "Password hint saved"
        self->toast(qtTrId("settings.hintSaved"));
}

QCoro::Task<> SettingsScreenState::pickAutoLockFlow()
{
    auto self = guard(this);
    ChoiceRequest request;
    //% "Auto-lock"
    request.title = qtTrId("settings.autoLock");
    const int stored = prefs_->autoLockMinutes();
    for (int i = 0; i < autoLockValues.size(); ++i) {
        request.options.append({.label = autoLockLabelFor(autoLockValues[i]), .subtitle = {}, .icon = {}, .destructive = false});
        if (autoLockValues[i] == stored)
            request.checked = i;
    }
    const std::optional<int> index = co_await dialogs_->chooseOne(std::move(request));
    if (!self || !index || *index < 0 || *index >= autoLockValues.size())
        co_return;
    try {
        co_await self->prefs_->setAutoLockMinutes(autoLockValues[*index]);
    } catch (const std::exception& error) {
        if (self)
            self->toast(qtTrId("settings.prefsFailed").arg(failureText(error)));
    }
}

void SettingsScreenState::lock()
{
    if (vault_)
        vault_->lock();
}

// ---- backup and restore

QCoro::Task<> SettingsScreenState::exportBackupFlow()
{
    auto self = guard(this);
    const PassphraseDialog prompt =
        passphrasePrompt(qtTrId("passphrase.setBackupTitle"), qtTrId("passphrase.setBackupMessage"), true, 1);
    const std::optional<QString> password = co_await passphrase_->showPassphraseDialog(prompt);
    if (!self || !password)
        co_return;
    try {
        const QByteArray bytes = co_await self->vault_->exportBackup(*password);
        if (!self)
            co_return;
        const QString name = self->vault_->suggestedBackupName();
        bool shareInstead = false;
        // The chosen place that could not be written, with why: the user chose it and is told.
        std::optional<std::pair<QString, QString>> unwritten;
        try {
            //% "Export encrypted backup"
            const SaveRequest save = saveRequest(qtTrId("settings.exportBackup"), name, QStringLiteral("quorin"));
            const std::optional<QString> path = co_await self->dialogs_->pickSavePath(save);
            if (!self || !path)
                co_return;
            co_await StaleTemporaries::sweepExportsBeside(*path);
            try {
                co_await DurableFile::writeAsync(*path, bytes);
            } catch (const std::runtime_error& error) {
                unwritten = std::pair(*path, failureText(error));
                throw;
            }
            if (!self)
                co_return;
            //% "Backup saved."
            self->toast(qtTrId("settings.backupSaved"));
        } catch (const std::runtime_error&) {
            // No save dialog, or the chosen file cannot be written: hand the file over instead.
            shareInstead = true;
        }
        if (!shareInstead || !self)
            co_return;
        const QString copy = co_await TempFiles::file(name);
        co_await DurableFile::writeAsync(copy, bytes);
        if (!self)
            co_return;
        if (!self->share_->share({//% "Quorin encrypted backup"
                                  .text = qtTrId("settings.shareText"), .subject = name, .path = copy,
                                  .mimeType = QStringLiteral("application/octet-stream")}))
            //% "Nothing could show the file %1"
            throw std::runtime_error(qtTrId("settings.shareFailed").arg(copy).toStdString());
        // The copy handed over lives in the temporary folder, which a lock empties.
        if (unwritten && self)
            //% "Couldn't save to %1 (%2). The backup is in the folder that opened; move it before the app locks."
            self->toast(qtTrId("settings.backupNotWritten").arg(QDir::toNativeSeparators(unwritten->first), unwritten->second));
    } catch (const std::exception& error) {
        if (self)
            //% "Backup failed: %1"
            self->toast(qtTrId("settings.backupFailed").arg(failureText(error)));
    }
}

QCoro::Task<> SettingsScreenState::restoreBackupFlow()
{
    auto self = guard(this);
    //% "Restore from backup"
    const ConfirmRequest question = confirmRequest(qtTrId("settings.restore"),
                                                   //% "Restoring replaces all current data on this device with the backup. Continue?"
                                                   qtTrId("settings.restoreQuestion"),
                                                   //% "Continue"
                                                   qtTrId("settings.continue"), false);
    const OpenFilesRequest open = openOneRequest(qtTrId("settings.restore"), QString());
    const PassphraseDialog prompt =
        passphrasePrompt(qtTrId("passphrase.restoreAuthTitle"), qtTrId("passphrase.restoreAuthMessage"), false, 1);
    std::optional<QString> failure;
    bool wrongPassword = false;
    bool restored = false;
    try {
        const bool go = co_await dialogs_->confirm(question);
        if (!self || !go)
            co_return;
        const std::optional<QStringList> files = co_await self->dialogs_->pickOpenFiles(open);
        if (!self || !files || files->isEmpty())
            co_return;
        const QString path = files->first();
        // Named, not a temporary inside the co_await: GCC 12 destroys such a capture twice.
        auto read = [path] { return readWholeFile(path); };
        QByteArray bytes = co_await runInBackground(std::move(read));
        if (!self)
            co_return;
        const std::optional<QString> password = co_await self->passphrase_->showPassphraseDialog(prompt);
        if (!self || !password)
            co_return;
        self->changeBusy(1);
        try {
            // Handed over: the restore opens the file in its own buffer.
            co_await self->vault_->restoreBackup(std::move(bytes), *password);
            restored = true;
        } catch (const DecryptionException&) {
            wrongPassword = true;
        } catch (const std::exception& error) {
            failure = failureText(error);
        }
        if (self.get())
            self->changeBusy(-1);
    } catch (const std::exception& error) {
        failure = failureText(error);
    }
    if (!self)
        co_return;
    if (restored)
        //% "Restore complete"
        self->toast(qtTrId("settings.restoreComplete"));
    else if (wrongPassword)
        self->toast(qtTrId("restore.wrongPassword"));
    else if (failure)
        self->toast(qtTrId("restore.failed").arg(*failure));
}

QCoro::Task<> SettingsScreenState::bulkExportAttachmentsFlow()
{
    auto self = guard(this);
    const QList<Attachment> attachments = vault_->allAttachments();
    if (attachments.isEmpty()) {
        //% "No attachments to export"
        toast(qtTrId("settings.noAttachments"));
        co_return;
    }
    const int total = static_cast<int>(attachments.size());
    try {
        //% "Saved unencrypted"
        const ConfirmRequest warning = confirmRequest(qtTrId("settings.unencryptedTitle"),
                                                      //% "Exported files are unencrypted originals. Save them somewhere others can't reach, and delete them when you're done."
                                                      qtTrId("settings.unencryptedMessage"),
                                                      //% "Export %1"
                                                      qtTrId("settings.exportCount").arg(total), false);
        const bool go = co_await dialogs_->confirm(warning);
        if (!self || !go)
            co_return;
        const std::optional<QString> password = co_await self->askMasterPassword(qtTrId("passphrase.exportAttachmentsMessage"));
        if (!self || !password)
            co_return;
        if (!co_await self->verified(*password) || !self)
            co_return;
        const std::optional<UserFolder> folder =
            co_await UserFolderPicker::pick(*self->dialogs_, UserFolderPicker::legacyExportFolderName,
                                            qtTrId("settings.exportAttachments"));
        if (!self || !folder)
            co_return;
        const std::unique_ptr<UserFolderTarget> target = co_await UserFolderPicker::resolve(folder->bookmark);
        if (!self)
            co_return;
        if (!target) {
            //% "Can't access the folder"
            self->toast(qtTrId("settings.folderUnavailable"));
            co_return;
        }
        self->setExportProgress(true, 0, total);
        QPointer<VaultController> vault = self->vault_;
        const BulkAttachmentExport::Loader loader = [vault](QString id) -> QCoro::Task<std::optional<QByteArray>> {
            if (!vault)
                co_return std::nullopt;
            co_return co_await vault->loadAttachment(std::move(id));
        };
        QPointer<SettingsScreenState> screen = self.get();
        const BulkAttachmentExport::Progress progress = [screen, total](int done, int) {
            if (screen)
                screen->setExportProgress(true, done, total);
        };
        std::optional<BulkExportResult> result;
        try {
            result = co_await BulkAttachmentExport::run(attachments, loader, progress, *target);
        } catch (...) {
        }
        if (self.get())
            self->setExportProgress(false, 0, 0);
        if (!self)
            co_return;
        if (!result)
            self->toast(qtTrId("settings.folderUnavailable"));
        else if (!result->failed.isEmpty())
            //% "%1 exported · %2 failed"
            self->toast(qtTrId("settings.exportedWithFailures").arg(result->exported.size()).arg(result->failed.size()));
        else
            //% "Exported %1 files"
            self->toast(qtTrId("settings.exported").arg(result->exported.size()));
    } catch (const std::exception& error) {
        if (self.get())
            self->setExportProgress(false, 0, 0);
        if (self)
            //% "Export failed: %1"
            self->toast(qtTrId("settings.exportFailed").arg(failureText(error)));
    }
}

QCoro::Task<> SettingsScreenState::bulkImportCsvFlow()
{
    auto self = guard(this);
    std::optional<QStringList> files;
    try {
        //% "Bulk import notes (CSV)"
        const OpenFilesRequest open = openOneRequest(qtTrId("settings.importCsv"), QStringLiteral("csv"));
        files = co_await dialogs_->pickOpenFiles(open);
    } catch (const std::exception& error) {
        if (self)
            //% "Import failed: %1"
            self->toast(qtTrId("settings.importFailed").arg(failureText(error)));
        co_return;
    }
    if (!self || !files || files->isEmpty())
        co_return;
    const QString path = files->first();
    ImportReport report;
    self->changeBusy(1);
    bool readable = true;
    try {
        const QByteArray bytes = co_await CsvMemoImporter::readFile(path);
        report = co_await CsvMemoImporter::parseInBackground(bytes);
    } catch (...) {
        readable = false;
    }
    if (self.get())
        self->changeBusy(-1);
    if (!self)
        co_return;
    if (!readable) {
        //% "Could not read the CSV file"
        self->toast(qtTrId("settings.csvUnreadable"));
        co_return;
    }
    if (report.entries.isEmpty() && report.errors.isEmpty()) {
        //% "No valid rows to import"
        self->toast(qtTrId("settings.csvNoRows"));
        co_return;
    }
    bool go = false;
    try {
        if (self->csvSummary_)
            go = co_await self->csvSummary_->confirmImport(CsvImportSummary::of(QFileInfo(path).fileName(), report));
    } catch (const std::exception& error) {
        if (self)
            self->toast(qtTrId("settings.importFailed").arg(failureText(error)));
        co_return;
    }
    if (!self || !go || report.entries.isEmpty())
        co_return;
    self->changeBusy(1);
    std::optional<int> added;
    std::optional<QString> failure;
    try {
        added = co_await self->vault_->importPasswords(report.entries);
    } catch (const std::exception& error) {
        failure = failureText(error);
    }
    if (self.get())
        self->changeBusy(-1);
    if (!self)
        co_return;
    if (failure)
        self->toast(qtTrId("settings.importFailed").arg(*failure));
    else
        //% "Imported %1 memo(s)"
        self->toast(qtTrId("settings.imported").arg(*added));
}

QCoro::Task<> SettingsScreenState::downloadSampleFlow()
{
    auto self = guard(this);
    try {
        const QByteArray bytes = SampleCsv::bytes();
        //% "Download sample"
        const SaveRequest save =
            saveRequest(qtTrId("settings.downloadSample"), QStringLiteral("quorin-sample.csv"), QStringLiteral("csv"));
        const std::optional<QString> path = co_await dialogs_->pickSavePath(save);
        if (!self || !path)
            co_return;
        co_await DurableFile::writeAsync(*path, bytes);
        if (self)
            //% "Sample saved (fill in from row 2)"
            self->toast(qtTrId("settings.sampleSaved"));
    } catch (const std::exception& error) {
        if (self)
            //% "Couldn't save the sample: %1"
            self->toast(qtTrId("settings.sampleFailed").arg(failureText(error)));
    }
}

// ---- erase

QCoro::Task<> SettingsScreenState::eraseWithChoiceFlow()
{
    auto self = guard(this);
    ChoiceRequest request;
    //% "Reset / erase app"
    request.title = qtTrId("settings.erase");
    //% "How do you want to erase?"
    request.message = qtTrId("settings.eraseQuestion");
    //% "Keep data & erase"
    request.options.append({.label = qtTrId("settings.keepData"),
                            //% "Save a backup first; restore after reinstall with your master password"
                            .subtitle = qtTrId("settings.keepDataSubtitle"),
                            .icon = QStringLiteral("save"),
                            .destructive = false});
    //% "Erase everything"
    request.options.append({.label = qtTrId("settings.wipe"),
                            //% "Permanently delete all data and keys (cannot be undone)"
                            .subtitle = qtTrId("settings.wipeSubtitle"),
                            .icon = QStringLiteral("deleteForever"),
                            .destructive = true});
    std::optional<int> choice;
    try {
        choice = co_await dialogs_->chooseInDialog(std::move(request));
    } catch (const std::exception& error) {
        if (self)
            //% "Erase failed: %1"
            self->toast(qtTrId("settings.eraseFailed").arg(failureText(error)));
        co_return;
    }
    if (!self || !choice)
        co_return;
    if (*choice == 0)
        co_await self->eraseKeepingDataFlow();
    else if (*choice == 1)
        co_await self->eraseEverythingFlow();
}

QCoro::Task<> SettingsScreenState::eraseKeepingDataFlow()
{
    auto self = guard(this);
    const std::optional<QString> password = co_await askMasterPassword(qtTrId("passphrase.keepDataMessage"));
    if (!self || !password)
        co_return;
    if (!co_await self->verified(*password) || !self)
        co_return;
    try {
        const Vault expected = self->vault_->vault();
        const QByteArray bytes = co_await self->vault_->exportBackup(*password);
        if (!self)
            co_return;
        const QString name = self->vault_->suggestedBackupName();
        const SaveRequest save = saveRequest(qtTrId("settings.keepData"), name, QStringLiteral("quorin"));
        const std::optional<QString> path = co_await self->dialogs_->pickSavePath(save);
        if (!self || !path)
            co_return;
        // The erase deletes the data and temporary folders: a backup there would go with them.
        co_await RetainedBackupCheck::checkTarget(*path);
        co_await StaleTemporaries::sweepExportsBeside(*path);
        co_await DurableFile::writeAsync(*path, bytes);
        // Nothing is erased unless the file on disk opens and holds the vault.
        co_await RetainedBackupCheck::verifyWritten(*path, bytes, *password, expected);
        if (!self)
            co_return;
        //% "Backup saved. Resetting the app now."
        self->toast(qtTrId("settings.keepDataDone"));
        (void)co_await self->vault_->factoryReset();
    } catch (const std::exception& error) {
        if (self)
            self->toast(qtTrId("settings.backupFailed").arg(failureText(error)));
    }
}

QCoro::Task<> SettingsScreenState::eraseEverythingFlow()
{
    auto self = guard(this);
    bool go = false;
    try {
        const ConfirmRequest question = confirmRequest(qtTrId("settings.wipe"),
                                                       //% "Permanently erase ALL data? This cannot be undone."
                                                       qtTrId("settings.wipeQuestion"), qtTrId("settings.wipe"), true);
        go = co_await dialogs_->confirm(question);
    } catch (const std::exception& error) {
        if (self)
            self->toast(qtTrId("settings.eraseFailed").arg(failureText(error)));
        co_return;
    }
    if (!self || !go)
        co_return;
    (void)co_await self->vault_->factoryReset();
}

} // namespace quorin
