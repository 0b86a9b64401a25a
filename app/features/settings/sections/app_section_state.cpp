#include "features/settings/sections/app_section_state.h"

#include "state/vault_controller.h"
#include "widgets/dialog_host.h"
#include "widgets/screen_services.h"

#include <QCoreApplication>

namespace quorin {

AppSectionState::AppSectionState(QObject* parent) : ScreenState(parent) {}

AppSectionState::~AppSectionState() = default;

void AppSectionState::readServices(const ScreenServices& services)
{
    vault_ = services.get<VaultController>();
    dialogs_ = services.get<DialogHost>();
}

void AppSectionState::exit()
{
    start(exitFlow());
}

QCoro::Task<> AppSectionState::exitFlow()
{
    if (!dialogs_ || !vault_)
        co_return;
    auto self = guard(this);
    //% "Exit"
    //% "This locks the vault and quits the app. Continue?"
    ConfirmRequest question;
    question.title = qtTrId("sections.app.exit");
    question.message = qtTrId("sections.app.exitMessage");
    question.confirmText = qtTrId("sections.app.exit");
    const bool agreed = co_await dialogs_->confirm(question);
    if (!self || !agreed || !vault_)
        co_return;
    // The controller outlives this screen, which the lock removes.
    co_await vault_->exitApp();
}

} // namespace quorin
