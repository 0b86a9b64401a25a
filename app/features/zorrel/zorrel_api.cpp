#include "features/zorrel/zorrel_api.h"

#include "features/zorrel/zorrel_security.h"

#include "data/models/time_text.h"

#include <algorithm>
#include <utility>

namespace quorin {

namespace {

bool isValidInput(const QString& title, const QString& url)
{
    return !title.trimmed().isEmpty() && ZorrelSecurity::isSafeSiteUrl(url);
}

} // namespace

ZorrelApi::ZorrelApi(ZorrelVaultOperations& vault, Unlocker unlocker)
    : vault_(vault), unlocker_(std::move(unlocker))
{
}

QCoro::Task<std::optional<SecretKey>> ZorrelApi::unlock(QString password)
{
    try {
        co_return co_await unlocker_(std::move(password));
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<Json> ZorrelApi::listEntries(SecretKey key)
{
    QList<PasswordEntry> entries = co_await vault_.zorrelList(std::move(key));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PasswordEntry& a, const PasswordEntry& b) {
                         return a.updatedAt > b.updatedAt;
                     });
    Json list = Json::array();
    for (const PasswordEntry& entry : std::as_const(entries))
        list.push_back(toListJson(entry));
    co_return list;
}

QCoro::Task<std::optional<Json>> ZorrelApi::createEntry(SecretKey key, QString title, QString url,
                                                        QString userId, QString password,
                                                        QString note)
{
    if (!isValidInput(title, url))
        co_return std::nullopt;
    PasswordEntryOptions options;
    options.userId = userId;
    options.url = url.trimmed();
    const PasswordEntry entry(title.trimmed(), note, password, std::move(options));
    co_await vault_.zorrelCreate(std::move(key), entry);
    co_return toListJson(entry);
}

QCoro::Task<std::optional<Json>> ZorrelApi::updateEntry(SecretKey key, QString id, QString title,
                                                        QString url, QString userId,
                                                        std::optional<QString> password,
                                                        QString note)
{
    if (!isValidInput(title, url))
        co_return std::nullopt;
    PasswordEntryChanges changes;
    changes.title = title.trimmed();
    changes.url = url.trimmed();
    changes.userId = userId;
    changes.note = note;
    changes.password = password;
    // Built before the await: a converted temporary inside a co_await expression is destroyed
    // twice by GCC 12.
    ZorrelVaultOperations::EntryChange change = [changes](const PasswordEntry& stored) {
        return stored.copyWith(changes);
    };
    const std::optional<PasswordEntry> updated =
        co_await vault_.zorrelUpdate(std::move(key), std::move(id), std::move(change));
    if (!updated)
        co_return std::nullopt;
    co_return toListJson(*updated);
}

QCoro::Task<bool> ZorrelApi::deleteEntry(SecretKey key, QString id)
{
    co_return co_await vault_.zorrelDelete(std::move(key), std::move(id));
}

QCoro::Task<std::optional<QString>> ZorrelApi::readPassword(SecretKey key, QString id)
{
    co_return co_await vault_.zorrelReadPassword(std::move(key), std::move(id));
}

Json ZorrelApi::toListJson(const PasswordEntry& entry)
{
    Json object = Json::object();
    object["id"] = json::toUtf8(entry.id);
    object["title"] = json::toUtf8(entry.title);
    object["url"] = json::toUtf8(entry.url);
    object["userId"] = json::toUtf8(entry.userId);
    object["note"] = json::toUtf8(entry.note);
    object["hasPassword"] = !entry.password.isEmpty();
    object["updatedAt"] = json::timeText(entry.updatedAt);
    return object;
}

} // namespace quorin
