#pragma once

// The section "Cloud auto-backup": the switch, the account, the backup password, "Upload now" and
// "Restore from cloud", showing the live state of CloudController, and the flows behind them.

#include "widgets/screen_state.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quorin {

class CloudController;
class DialogHost;
class PassphraseDialogService;
class VaultController;

class CloudBackupSectionState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The build has a desktop sign-in client; without one the section is one disabled tile.
    Q_PROPERTY(bool providerConfigured READ providerConfigured NOTIFY changed)
    /// The switch.
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    /// The account tile's subtitle: the account's label, or "Not connected".
    Q_PROPERTY(QString accountSubtitle READ accountSubtitle NOTIFY changed)
    /// "Upload now"'s subtitle: the status and the last upload.
    Q_PROPERTY(QString uploadSubtitle READ uploadSubtitle NOTIFY changed)
    /// A flow of this section is waiting on a dialog or an operation.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit CloudBackupSectionState(QObject* parent = nullptr);
    ~CloudBackupSectionState() override;

    [[nodiscard]] bool providerConfigured() const;
    [[nodiscard]] bool enabled() const;
    [[nodiscard]] bool connected() const;
    [[nodiscard]] QString accountSubtitle() const;
    [[nodiscard]] QString uploadSubtitle() const;
    [[nodiscard]] bool busy() const { return busy_ > 0; }

    /// The switch was flipped to value (it keeps showing the controller's state).
    Q_INVOKABLE void toggle(bool value);
    /// The account tile's button: "Connect" or "Disconnect".
    Q_INVOKABLE void connectOrDisconnect();
    Q_INVOKABLE void setPassphrase();
    Q_INVOKABLE void uploadNow();
    Q_INVOKABLE void restore();

    // The flows, awaitable for tests.
    QCoro::Task<> toggleFlow(bool value);
    QCoro::Task<> connectFlow();
    QCoro::Task<> disconnectFlow();
    QCoro::Task<> setPassphraseFlow();
    QCoro::Task<> uploadNowFlow();
    QCoro::Task<> restoreFlow();

Q_SIGNALS:
    void changed();
    void busyChanged();

protected:
    void readServices(const ScreenServices& services) override;

private:
    void setBusy(bool on);

    QPointer<CloudController> cloud_;
    QPointer<VaultController> vault_;
    PassphraseDialogService* passphrase_ = nullptr;
    DialogHost* dialogs_ = nullptr;
    int busy_ = 0;
};

} // namespace quorin
