#pragma once

// The platform dialogs the flows await, shown through the NavigationService so that a change of
// the vault's status closes them like every other dialog (their callers then see none).

#include "core/platform/open_file_dialog.h"
#include "widgets/passphrase_dialog.h"

namespace quorin {

class NavigationService;

class NavigationOpenFileDialog : public OpenFileDialog
{
public:
    explicit NavigationOpenFileDialog(NavigationService& navigation) : navigation_(navigation) {}
    QCoro::Task<std::optional<QString>> askOpenPath(QString title) override;

private:
    NavigationService& navigation_;
};

class NavigationPassphraseDialogService : public PassphraseDialogService
{
public:
    explicit NavigationPassphraseDialogService(NavigationService& navigation) : navigation_(navigation) {}
    QCoro::Task<std::optional<QString>> showPassphraseDialog(PassphraseDialog config) override;

private:
    NavigationService& navigation_;
};

} // namespace quorin
