/*
 * Wires the Settings screen to the shared state objects and holds the helpers its flows share: the
 * snack bar, a nesting busy counter, the export progress, and the master-password prompt and
 * check. readServices takes the services when the screen is set up and connects their changed
 * signals to refreshed, so the tiles read their properties again. It also starts the first
 * biometric check. Flows that need the password await askMasterPassword and then verified before
 * acting on the vault.
 */
#include "features/settings/settings_screen_state.h"

#include "core/platform/share_sheet.h"
#include "features/settings/csv_import_summary.h"
#include "features/settings/settings_flow_requests.h"
#include "l10n/failure_messages.h"
#include "state/auto_backup_controller.h"
#include "state/locale_controller.h"
#include "state/prefs_controller.h"
#include "state/vault_controller.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

namespace quorin {

using namespace settings_flows;

// The order matters: pickAutoLockFlow lists these in this order and stores the value at the chosen
// index.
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
    // When no share sheet is provided, the platform one is used.
    if (!share_)
        share_ = &ShareSheet::platform();
    // When no summary dialog is provided, one is built over the navigation service and owned here.
    // With neither service, csvSummary_ stays null and the CSV import never goes past the summary.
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
        // Each vault change also asks the machine again whether it offers biometrics.
        connect(vault_, &VaultController::changed, this, [this] { start(refreshBiometricAvailability()); });
    }
    if (prefs_)
        connect(prefs_, &PrefsController::changed, this, refresh);
    if (locale_)
        connect(locale_, &LocaleController::changed, this, refresh);
    // The first check, plus one refreshed, so the tiles show the current values at once.
    start(refreshBiometricAvailability());
    Q_EMIT refreshed();
}

void SettingsScreenState::toast(const QString& text)
{
    SnackBarService::instance()->show(text);
    Q_EMIT toasted(text);
}

// A counter rather than a flag, so overlapping flows each raise and lower it. busyChanged fires
// only when the count crosses between 0 and 1; for example, 1 to 2 emits nothing.
void SettingsScreenState::changeBusy(int delta)
{
    const bool before = busy();
    busyCount_ += delta;
    if (busy() != before)
        Q_EMIT busyChanged();
}

void SettingsScreenState::setExportProgress(bool exporting, int done, int total)
{
    // Identical updates are skipped, so QML is not notified when nothing changed.
    if (exporting_ == exporting && exportDone_ == done && exportTotal_ == total)
        return;
    exporting_ = exporting;
    exportDone_ = done;
    exportTotal_ = total;
    Q_EMIT exportProgressChanged();
}

// Minimum length 1 and no confirm field: this only checks an existing password.
QCoro::Task<std::optional<QString>> SettingsScreenState::askMasterPassword(QString message)
{
    const PassphraseDialog prompt = passphrasePrompt(qtTrId("passphrase.enterMasterTitle"), message, false, 1);
    co_return co_await passphrase_->showPassphraseDialog(prompt);
}

// Returns true only for a verified password. A wrong password, a failed check or a destroyed
// screen each give nullopt, the first two after a toast, so callers only test whether a value is
// present.
QCoro::Task<std::optional<bool>> SettingsScreenState::verified(QString password)
{
    auto self = guard(this);
    bool ok = false;
    std::optional<QString> failure;
    try {
        ok = co_await vault_->verifyMasterPassword(std::move(password));
    } catch (const std::exception& error) {
        failure = FailureMessages::describe(error);
    }
    // Checked before any toast, so a destroyed screen ends without a message.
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

} // namespace quorin
