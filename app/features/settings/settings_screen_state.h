#pragma once

// The logic of the Settings tab: the labels it shows from the shared state objects, and its flows
// (chains of dialogs and operations): the security settings, backups, restore, the CSV import, the
// attachment export and the erase. Each flow ends silently when the screen has gone after an
// awaited step, and reports its outcome in one snack bar.

#include "widgets/screen_state.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace quorin {

class AutoBackupController;
class CancelToken;
class CsvImportSummaryDialog;
class DialogHost;
class LocaleController;
class NavigationService;
class PassphraseDialogService;
class PrefsController;
class ShareSheet;
class VaultController;

class SettingsScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The Language tile's subtitle: "System default" or the chosen language's own name.
    Q_PROPERTY(QString languageLabel READ languageLabel NOTIFY refreshed)
    /// The Auto-lock tile's subtitle.
    Q_PROPERTY(QString autoLockLabel READ autoLockLabel NOTIFY refreshed)
    Q_PROPERTY(bool hideGuide READ hideGuide NOTIFY refreshed)
    Q_PROPERTY(bool lunarCalendar READ lunarCalendar NOTIFY refreshed)
    /// False until the machine is known to offer biometrics.
    Q_PROPERTY(bool biometricAvailable READ biometricAvailable NOTIFY refreshed)
    Q_PROPERTY(bool biometricEnabled READ biometricEnabled NOTIFY refreshed)
    /// A restore or a CSV import is under way.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// The attachment export runs: its progress dialog is shown.
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportProgressChanged)
    Q_PROPERTY(int exportDone READ exportDone NOTIFY exportProgressChanged)
    Q_PROPERTY(int exportTotal READ exportTotal NOTIFY exportProgressChanged)
    /// A restore opens the backup: its dialog, which can stop it, is shown.
    Q_PROPERTY(bool restoring READ restoring NOTIFY restoreProgressChanged)
    /// False once the restore writes its files and can no longer be stopped.
    Q_PROPERTY(bool restoreCancellable READ restoreCancellable NOTIFY restoreProgressChanged)

public:
    /// The auto-lock values offered, in order (minutes; 0 at once, -1 never).
    static const QList<int> autoLockValues;

    explicit SettingsScreenState(QObject* parent = nullptr);
    ~SettingsScreenState() override;

    [[nodiscard]] QString languageLabel() const;
    [[nodiscard]] QString autoLockLabel() const;
    [[nodiscard]] bool hideGuide() const;
    [[nodiscard]] bool lunarCalendar() const;
    [[nodiscard]] bool biometricAvailable() const { return biometricAvailable_; }
    [[nodiscard]] bool biometricEnabled() const;
    [[nodiscard]] bool busy() const { return busyCount_ > 0; }
    [[nodiscard]] bool exporting() const { return exporting_; }
    [[nodiscard]] int exportDone() const { return exportDone_; }
    [[nodiscard]] int exportTotal() const { return exportTotal_; }
    [[nodiscard]] bool restoring() const { return restoreCancel_ != nullptr; }
    [[nodiscard]] bool restoreCancellable() const { return restoreCancellable_; }

    /// "Off", "Immediately" or "After n min".
    [[nodiscard]] static QString autoLockLabelFor(int minutes);
    /// "System default" for an empty code, the language's own name, or the code itself.
    [[nodiscard]] static QString languageLabelFor(const QString& code);

    // The QML actions: each starts its flow without waiting.
    Q_INVOKABLE void setHideGuide(bool value) { start(setHideGuideFlow(value)); }
    Q_INVOKABLE void setLunarCalendar(bool value) { start(setLunarCalendarFlow(value)); }
    Q_INVOKABLE void setBiometric(bool on) { start(setBiometricFlow(on)); }
    Q_INVOKABLE void changeMasterPassword() { start(changeMasterPasswordFlow()); }
    Q_INVOKABLE void editHint() { start(editHintFlow()); }
    Q_INVOKABLE void pickAutoLock() { start(pickAutoLockFlow()); }
    Q_INVOKABLE void lock();
    Q_INVOKABLE void exportBackup() { start(exportBackupFlow()); }
    Q_INVOKABLE void restoreBackup() { start(restoreBackupFlow()); }
    /// Stops the running restore before it writes anything; its result is dropped.
    Q_INVOKABLE void cancelRestore();
    Q_INVOKABLE void bulkExportAttachments() { start(bulkExportAttachmentsFlow()); }
    Q_INVOKABLE void bulkImportCsv() { start(bulkImportCsvFlow()); }
    Q_INVOKABLE void downloadSample() { start(downloadSampleFlow()); }
    Q_INVOKABLE void eraseWithChoice() { start(eraseWithChoiceFlow()); }

    // The flows, awaitable for tests.
    QCoro::Task<> setHideGuideFlow(bool value);
    QCoro::Task<> setLunarCalendarFlow(bool value);
    QCoro::Task<> setBiometricFlow(bool on);
    QCoro::Task<> changeMasterPasswordFlow();
    QCoro::Task<> editHintFlow();
    QCoro::Task<> pickAutoLockFlow();
    QCoro::Task<> exportBackupFlow();
    QCoro::Task<> restoreBackupFlow();
    QCoro::Task<> bulkExportAttachmentsFlow();
    QCoro::Task<> bulkImportCsvFlow();
    QCoro::Task<> downloadSampleFlow();
    QCoro::Task<> eraseWithChoiceFlow();
    QCoro::Task<> eraseKeepingDataFlow();
    QCoro::Task<> eraseEverythingFlow();
    /// Asks the machine anew whether it offers biometrics.
    QCoro::Task<> refreshBiometricAvailability();
    /// What the export's progress dialog shows (the export sets it after every attachment). The
    /// counts are kept when the dialog closes, so that it fades out showing where it ended.
    void setExportProgress(bool exporting, int done, int total);

Q_SIGNALS:
    /// Something the tiles show may have changed.
    void refreshed();
    void busyChanged();
    void exportProgressChanged();
    void restoreProgressChanged();
    /// A snack bar was shown with this text.
    void toasted(const QString& text);

protected:
    void readServices(const ScreenServices& services) override;

private:
    /// Shows a flow's outcome in the app's snack bar.
    void toast(const QString& text);
    void changeBusy(int delta);
    void beginRestore(std::shared_ptr<CancelToken> cancel);
    /// Ends the restore that cancel belongs to, unless it already ended.
    void endRestore(const std::shared_ptr<CancelToken>& cancel);
    /// A master-password prompt for a flow; none for Cancel.
    QCoro::Task<std::optional<QString>> askMasterPassword(QString message);
    /// verifyMasterPassword, its failure told; none when the flow ends.
    QCoro::Task<std::optional<bool>> verified(QString password);

    VaultController* vault_ = nullptr;
    PrefsController* prefs_ = nullptr;
    LocaleController* locale_ = nullptr;
    AutoBackupController* autoBackup_ = nullptr;
    DialogHost* dialogs_ = nullptr;
    PassphraseDialogService* passphrase_ = nullptr;
    CsvImportSummaryDialog* csvSummary_ = nullptr;
    ShareSheet* share_ = nullptr;
    std::unique_ptr<CsvImportSummaryDialog> ownCsvSummary_;
    bool biometricAvailable_ = false;
    quint64 availabilityAsks_ = 0;
    int busyCount_ = 0;
    bool exporting_ = false;
    int exportDone_ = 0;
    int exportTotal_ = 0;
    std::shared_ptr<CancelToken> restoreCancel_;
    bool restoreCancellable_ = false;
};

} // namespace quorin
