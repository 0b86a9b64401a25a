#pragma once

// A scripted password prompt for the tests of flows that ask for a password: each call records
// what was asked and returns the next scripted answer (none, like Cancel, once they run out).

#include "widgets/passphrase_dialog.h"

#include <QList>

#include <optional>

namespace quorin::test {

class FakePassphraseDialogService : public PassphraseDialogService
{
public:
    QCoro::Task<std::optional<QString>> showPassphraseDialog(PassphraseDialog config) override
    {
        requests.append(config);
        co_return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }

    /// What each call asked for, in order.
    QList<PassphraseDialog> requests;
    /// The answers still to give, in order; std::nullopt stands for Cancel.
    QList<std::optional<QString>> answers;
};

} // namespace quorin::test
