/*
 * Holds the chosen interface language in memory and mirrors it to the preferences store under
 * localeKey; load and setLocale both end with changed.
 */
#include "state/locale_controller.h"

namespace quorin {

LocaleController::LocaleController(std::shared_ptr<PreferencesStore> store, QObject* parent)
    : QObject(parent)
    , store_(std::move(store))
{
}

QCoro::Task<> LocaleController::load()
{
    const std::optional<QString> stored = store_->stringValue(QString::fromLatin1(localeKey));
    if (stored && !stored->isEmpty())
        locale_ = *stored;
    emit changed();
    co_return;
}

QCoro::Task<> LocaleController::setLocale(std::optional<QString> languageCode)
{
    // An empty code becomes none here, so it both clears locale_ and removes the stored key.
    if (languageCode && languageCode->isEmpty())
        languageCode.reset();
    locale_ = languageCode;
    emit changed();
    if (languageCode)
        store_->setValue(QString::fromLatin1(localeKey), *languageCode);
    else
        store_->remove(QString::fromLatin1(localeKey));
    co_return;
}

} // namespace quorin
