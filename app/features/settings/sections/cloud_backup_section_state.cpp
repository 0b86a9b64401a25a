/*
 * Backs the cloud auto-backup section: its read-only properties forward CloudController's state,
 * and each invokable hands a coroutine flow to the base class's start(). readServices takes the
 * controllers and dialog services from the registry and relays CloudController::changed and the
 * language change as changed, so QML rereads every property at once. The flows check self after
 * each co_await before touching members, and recheck the QPointer members, which can become null
 * while a dialog or operation is pending. busy_ is raised by the connect and restore flows.
 */
#include "features/settings/sections/cloud_backup_section_state.h"

#include "core/crypto/decryption_exception.h"
#include "features/settings/sections/section_texts.h"
#include "l10n/app_localizations.h"
#include "l10n/failure_messages.h"
#include "state/cloud_controller.h"
#include "state/vault_controller.h"
#include "widgets/dialog_host.h"
#include "widgets/passphrase_dialog.h"
#include "widgets/screen_services.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace quorin {

namespace {

// Shared by connectFlow, when the connection returns false, and by restoreFlow, when listing the
// backups throws.
QString couldNotConnect()
{
    //% "Couldn't connect the account"
    return qtTrId("sections.cloud.connectFailed");
}

} // namespace

CloudBackupSectionState::CloudBackupSectionState(QObject* parent) : ScreenState(parent)
{
    // The subtitles come from qtTrId, so a language change re-emits changed to have them reread in
    // the new language.
    connect(AppLocalizations::instance(), &AppLocalizations::languageChanged, this, &CloudBackupSectionState::changed);
}

CloudBackupSectionState::~CloudBackupSectionState() = default;

// Any service may be absent; every getter and flow checks its pointer first, so a section without
// a CloudController reads as unconfigured, disabled and not connected.
void CloudBackupSectionState::readServices(const ScreenServices& services)
{
    cloud_ = services.get<CloudController>();
    vault_ = services.get<VaultController>();
    passphrase_ = services.get<PassphraseDialogService>();
    dialogs_ = services.get<DialogHost>();
    if (cloud_)
        connect(cloud_, &CloudController::changed, this, &CloudBackupSectionState::changed);
    // Emitted once so bindings made before the services arrived pick up the controller's values
    // now.
    Q_EMIT changed();
}

bool CloudBackupSectionState::providerConfigured() const
{
    return cloud_ && cloud_->providerConfigured();
}

bool CloudBackupSectionState::enabled() const
{
    return cloud_ && cloud_->enabled();
}

bool CloudBackupSectionState::connected() const
{
    return cloud_ && cloud_->connected();
}

QString CloudBackupSectionState::accountSubtitle() const
{
    if (!connected())
        return qtTrId("sections.cloud.notConnected");
    // Connected without a label gives an empty subtitle, not "Not connected".
    return cloud_->accountLabel().value_or(QString());
}

QString CloudBackupSectionState::uploadSubtitle() const
{
    // Without a controller the status falls back to idle, whose label is empty: idle with no
    // upload yet gives " · Never".
    const CloudStatus status = cloud_ ? cloud_->status() : CloudStatus::idle;
    const std::optional<QDateTime> last = cloud_ ? cloud_->lastUpload() : std::nullopt;
    //% "Never"
    return sections::cloudStatusLabel(status) + QStringLiteral(" · ")
           + (last ? sections::tileMoment(*last) : qtTrId("sections.cloud.never"));
}

void CloudBackupSectionState::setBusy(bool on)
{
    // A counter, not a flag: two overlapping flows raise it to 2, and busy() stays true until both
    // have lowered it.
    busy_ += on ? 1 : -1;
    Q_EMIT busyChanged();
}

void CloudBackupSectionState::toggle(bool value)
{
    start(toggleFlow(value));
}

void CloudBackupSectionState::connectOrDisconnect()
{
    // Chooses by the connection state at the moment of the click.
    start(connected() ? disconnectFlow() : connectFlow());
}

void CloudBackupSectionState::setPassphrase()
{
    start(setPassphraseFlow());
}

void CloudBackupSectionState::uploadNow()
{
    start(uploadNowFlow());
}

void CloudBackupSectionState::restore()
{
    start(restoreFlow());
}

QCoro::Task<> CloudBackupSectionState::toggleFlow(bool value)
{
    if (!cloud_)
        co_return;
    // Switching off asks nothing and only saves the setting; a failed save is toasted.
    if (!value) {
        // The stored password and the connection stay.
        if (!cloud_->setEnabled(false))
            //% "Couldn't save the setting"
            sections::toast(qtTrId("sections.saveFailed"));
        co_return;
    }
    auto self = guard(this);
    // 1. The user agrees to uploads.
    if (!dialogs_)
        co_return;
    //% "Enable cloud auto-backup"
    //% "Encrypted backup files will be uploaded to your own cloud (Google Drive). Quorin uses no server of its own, and data is transferred only in encrypted form. Continue?"
    //% "Enable"
    ConfirmRequest question;
    question.title = qtTrId("sections.cloud.enableTitle");
    question.message = qtTrId("sections.cloud.enableMessage");
    question.confirmText = qtTrId("sections.cloud.enable");
    // Declining leaves the switch off, since setEnabled(true) has not been called yet.
    const bool agreed = co_await dialogs_->confirm(question);
    if (!self || !agreed || !cloud_)
        co_return;
    // 2. The switch.
    if (!cloud_->setEnabled(true)) {
        sections::toast(qtTrId("sections.saveFailed"));
        co_return;
    }
    // 3. The account, when none is connected.
    if (!cloud_->connected()) {
        // A failed connection is only toasted inside connectFlow; the switch stays on and the flow
        // goes on to the password.
        co_await connectFlow();
        if (!self || !cloud_)
            co_return;
    }
    // 4. The backup password, whether or not the account connected.
    bool hasPassphrase = false;
    try {
        // The check is asynchronous and may throw; a read failure ends the flow with the switch on
        // and no password prompt.
        hasPassphrase = co_await cloud_->hasPassphrase();
    } catch (const std::exception& failure) {
        if (self)
            //% "Couldn't read the backup password: %1"
            sections::toast(qtTrId("sections.cloud.passphraseReadFailed").arg(FailureMessages::describe(failure)));
        co_return;
    }
    if (!self)
        co_return;
    // An already stored password is kept; the prompt appears only when none is stored.
    if (!hasPassphrase)
        co_await setPassphraseFlow();
}

QCoro::Task<> CloudBackupSectionState::connectFlow()
{
    if (!cloud_)
        co_return;
    auto self = guard(this);
    // Busy is raised only around the connect call itself.
    setBusy(true);
    const bool connected = co_await cloud_->connect();
    if (!self)
        co_return;
    setBusy(false);
    if (!connected)
        sections::toast(couldNotConnect());
}

QCoro::Task<> CloudBackupSectionState::disconnectFlow()
{
    if (!cloud_)
        co_return;
    auto self = guard(this);
    try {
        co_await cloud_->disconnect();
    } catch (const std::exception& failure) {
        if (self)
            //% "Couldn't disconnect the account: %1"
            sections::toast(qtTrId("sections.cloud.disconnectFailed").arg(FailureMessages::describe(failure)));
    }
}

QCoro::Task<> CloudBackupSectionState::setPassphraseFlow()
{
    if (!passphrase_ || !cloud_)
        co_return;
    auto self = guard(this);
    PassphraseDialog prompt;
    prompt.title = qtTrId("passphrase.setBackupTitle");
    prompt.message = qtTrId("passphrase.setBackupMessage");
    // confirm is set here, where a new password is chosen, but not in restoreFlow's prompt, which
    // asks for an existing one.
    prompt.confirm = true;
    const std::optional<QString> password = co_await passphrase_->showPassphraseDialog(prompt);
    // An empty optional ends the flow without storing anything.
    if (!self || !password || !cloud_)
        co_return;
    try {
        co_await cloud_->setBackupPassphrase(*password);
    } catch (const std::exception& failure) {
        if (self)
            //% "Couldn't store the backup password: %1"
            sections::toast(qtTrId("sections.cloud.passphraseStoreFailed").arg(FailureMessages::describe(failure)));
    }
}

QCoro::Task<> CloudBackupSectionState::uploadNowFlow()
{
    // Whatever stops the upload shows through the status.
    if (cloud_)
        co_await cloud_->uploadNow();
}

QCoro::Task<> CloudBackupSectionState::restoreFlow()
{
    if (!cloud_ || !vault_ || !dialogs_ || !passphrase_)
        co_return;
    auto self = guard(this);
    setBusy(true);
    // Lowers busy on every exit, early co_returns and exceptions included, provided the section
    // still exists; self is captured by value so the check works after the coroutine frame
    // resumes.
    auto done = qScopeGuard([self] {
        if (self.get())
            self->setBusy(false);
    });
    // 1.-2. The drive's backups, newest first.
    QList<CloudFile> files;
    try {
        // Every listing failure is reported as a connection failure, without its description.
        files = co_await cloud_->listBackups();
    } catch (const std::exception&) {
        if (self)
            sections::toast(couldNotConnect());
        co_return;
    }
    if (!self)
        co_return;
    if (files.isEmpty()) {
        //% "No backups in the cloud"
        sections::toast(qtTrId("sections.cloud.noBackups"));
        co_return;
    }
    // 3. One of them.
    ChoiceRequest sheet;
    //% "Restore from cloud"
    sheet.title = qtTrId("sections.cloud.restore");
    // Options are appended in the order of files, so the picked index maps straight back to
    // files.at.
    for (const CloudFile& file : std::as_const(files))
        sheet.options.append(ChoiceOption{.label = file.name, .subtitle = sections::tileMoment(file.modifiedTime), .icon = QStringLiteral("document"), .destructive = false});
    const std::optional<int> picked = co_await dialogs_->chooseAction(sheet);
    // The range check keeps an index outside the list from reaching files.at.
    if (!self || !picked || *picked < 0 || *picked >= files.size())
        co_return;
    // Copied out of the list before the next co_await.
    const CloudFile file = files.at(*picked);
    // 4. Its password.
    PassphraseDialog prompt;
    prompt.title = qtTrId("passphrase.restoreAuthTitle");
    prompt.message = qtTrId("passphrase.restoreAuthMessage");
    const std::optional<QString> password = co_await passphrase_->showPassphraseDialog(prompt);
    if (!self || !password || !cloud_ || !vault_)
        co_return;
    // 5. The download, checked by the restore before anything of the vault changes.
    try {
        // Download and restore share one try: a DecryptionException from either is shown as a
        // wrong password, any other std::exception as a restore failure with its description.
        QByteArray bytes = co_await cloud_->downloadBackup(file);
        if (!self || !vault_)
            co_return;
        co_await vault_->restoreBackup(std::move(bytes), *password);
    } catch (const DecryptionException&) {
        if (self)
            //% "Wrong backup password"
            sections::toast(qtTrId("sections.cloud.wrongPassword"));
        co_return;
    } catch (const std::exception& failure) {
        if (self)
            //% "Restore failed: %1"
            sections::toast(qtTrId("sections.cloud.restoreFailed").arg(FailureMessages::describe(failure)));
        co_return;
    }
    // Reached only when both the download and the restore finished without throwing.
    if (self)
        //% "Restore complete"
        sections::toast(qtTrId("sections.cloud.restored"));
}

} // namespace quorin
