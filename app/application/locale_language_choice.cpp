/*
 * Adapts a LocaleController to LanguageChoice: the controller's changed signal is forwarded as
 * chosenLanguageChanged, and reads and writes go through the controller while it exists.
 */
#include "application/locale_language_choice.h"

#include "state/locale_controller.h"

namespace quorin {

namespace {

// Swallows std::exception from the write, which is started and not awaited.
QCoro::Task<> storeQuietly(QCoro::Task<> store)
{
    try {
        co_await std::move(store);
    } catch (const std::exception&) {
    }
}

} // namespace

LocaleLanguageChoice::LocaleLanguageChoice(LocaleController* controller, QObject* parent)
    : LanguageChoice(parent), controller_(controller)
{
    connect(controller, &LocaleController::changed, this, &LanguageChoice::chosenLanguageChanged);
}

std::optional<QString> LocaleLanguageChoice::chosenLanguage() const
{
    return controller_ ? controller_->locale() : std::nullopt;
}

void LocaleLanguageChoice::choose(const std::optional<QString>& code)
{
    if (controller_)
        storeQuietly(controller_->setLocale(code));
}

} // namespace quorin
