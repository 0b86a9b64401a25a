#pragma once

// The section "App": "Exit", which asks first, then locks the vault and ends the process.

#include "widgets/screen_state.h"

#include <QCoroTask>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace quorin {

class DialogHost;
class VaultController;

class AppSectionState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AppSectionState(QObject* parent = nullptr);
    ~AppSectionState() override;

    Q_INVOKABLE void exit();
    /// The flow, awaitable for tests.
    QCoro::Task<> exitFlow();

protected:
    void readServices(const ScreenServices& services) override;

private:
    QPointer<VaultController> vault_;
    DialogHost* dialogs_ = nullptr;
};

} // namespace quorin
