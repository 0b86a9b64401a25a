#pragma once

// The password prompt the flows await, shown through the NavigationService so that a change of
// the vault's status closes it like every other dialog (its caller then sees none). The other
// dialogs are NavigationDialogHost's.

#include "widgets/passphrase_dialog.h"

namespace quorin {

class NavigationService;

class NavigationPassphraseDialogService : public PassphraseDialogService
{
public:
    explicit NavigationPassphraseDialogService(NavigationService& navigation) : navigation_(navigation) {}
    QCoro::Task<std::optional<QString>> showPassphraseDialog(PassphraseDialog config) override;

private:
    NavigationService& navigation_;
};

} // namespace quorin
