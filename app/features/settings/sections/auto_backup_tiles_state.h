#pragma once

// The automatic-backup tiles of the section "Backup & restore": the switch, the folder and
// "Back up now", showing the live state of AutoBackupController, and the flows behind them.

#include "widgets/screen_state.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quorin {

class AutoBackupController;
class PassphraseDialogService;
class VaultController;

class AutoBackupTilesState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The switch.
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    /// The folder tile's subtitle: the folder, "Choose a folder", or the folder error.
    Q_PROPERTY(QString folderSubtitle READ folderSubtitle NOTIFY changed)
    /// The folder subtitle is the error (drawn in the error colour).
    Q_PROPERTY(bool folderError READ folderError NOTIFY changed)
    /// "Back up now"'s two lines: status and last run, then the retention note.
    Q_PROPERTY(QString backUpNowSubtitle READ backUpNowSubtitle NOTIFY changed)
    /// A flow of these tiles is waiting on a dialog or an operation.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit AutoBackupTilesState(QObject* parent = nullptr);
    ~AutoBackupTilesState() override;

    [[nodiscard]] bool enabled() const;
    [[nodiscard]] QString folderSubtitle() const;
    [[nodiscard]] bool folderError() const;
    [[nodiscard]] QString backUpNowSubtitle() const;
    [[nodiscard]] bool busy() const { return busy_ > 0; }

    /// The switch was flipped to value (it keeps showing the controller's state).
    Q_INVOKABLE void toggle(bool value);
    Q_INVOKABLE void chooseFolder();
    Q_INVOKABLE void backUpNow();

    // The flows, awaitable for tests.
    QCoro::Task<> toggleFlow(bool value);
    QCoro::Task<> chooseFolderFlow();
    QCoro::Task<> backUpNowFlow();

Q_SIGNALS:
    void changed();
    void busyChanged();

protected:
    void readServices(const ScreenServices& services) override;

private:
    QCoro::Task<> switchOn();
    void setBusy(bool on);

    QPointer<AutoBackupController> autoBackup_;
    QPointer<VaultController> vault_;
    PassphraseDialogService* passphrase_ = nullptr;
    int busy_ = 0;
};

} // namespace quorin
