/*
 * Persists the reminder schedule as a compact JSON document, encrypted under a data key that is
 * kept base64-encoded in the secret store. save() reads or creates that key on the calling
 * coroutine, then encodes, encrypts and durably writes the file on a background thread. load()
 * reverses these steps and turns any read, decrypt or parse failure into no schedule. remove()
 * deletes the file first and the key second, and an empty save() goes through remove(). encode()
 * and decode() are pure static conversions that run inside the background work.
 */
#include "core/notifications/reminder_schedule_store.h"

#include "core/crypto/crypto_service.h"
#include "core/crypto/decryption_exception.h"
#include "core/storage/app_paths.h"
#include "core/storage/durable_file.h"
#include "core/storage/file_system_exception.h"
#include "core/storage/run_in_background.h"
#include "core/storage/sealed_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <stdexcept>

namespace quorin {

namespace {

// Written into every file and checked on decode; any other value is rejected, including a missing
// one, which reads as 0.
constexpr int formatVersion = 1;

void removeIfPresent(const QString& path)
{
    QFile file(path);
    // A failed remove counts as an error only when the file is still there, so a file that
    // vanished after the existence check counts as removed.
    if (!file.remove() && file.exists())
        throw FileSystemException(QStringLiteral("Cannot delete file"), path, errno);
}

// Times are stored as epoch milliseconds in a JSON double; a missing or non-numeric value throws
// instead of giving an invalid QDateTime, so decode rejects a reminder with no time.
QDateTime timeOf(const QJsonValue& value)
{
    if (!value.isDouble())
        throw std::invalid_argument("reminder time is not a number");
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(value.toDouble()));
}

} // namespace

ReminderScheduleStore::ReminderScheduleStore(std::shared_ptr<SecretStore> secrets)
    : secrets_(std::move(secrets))
{
}

// Both the next time and the yearly pattern are kept as epoch milliseconds, so no time zone is
// stored; decode gives back QDateTimes from fromMSecsSinceEpoch, and the scheduler converts them
// to its zone.
QByteArray ReminderScheduleStore::encode(const QList<SavedReminder>& reminders, const QDateTime& savedAt)
{
    QJsonArray list;
    for (const SavedReminder& saved : reminders) {
        const ScheduledReminder& r = saved.reminder;
        list.append(QJsonObject{
            {QStringLiteral("id"), r.id},
            {QStringLiteral("memoId"), r.memoId},
            {QStringLiteral("slot"), r.slot},
            {QStringLiteral("title"), r.title},
            {QStringLiteral("body"), r.body},
            {QStringLiteral("at"), static_cast<double>(r.at.toMSecsSinceEpoch())},
            {QStringLiteral("pattern"), static_cast<double>(saved.pattern.toMSecsSinceEpoch())},
            {QStringLiteral("yearly"), r.yearly},
        });
    }
    const QJsonObject root{
        {QStringLiteral("version"), formatVersion},
        {QStringLiteral("savedAt"), static_cast<double>(savedAt.toMSecsSinceEpoch())},
        {QStringLiteral("reminders"), list},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Checks strictly: every structural problem throws std::invalid_argument, and load() turns that
// into no schedule.
ReminderScheduleStore::Loaded ReminderScheduleStore::decode(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw std::invalid_argument("reminder schedule is not a JSON object");
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("version")).toInt() != formatVersion)
        throw std::invalid_argument("unknown reminder schedule version");
    Loaded loaded;
    loaded.savedAt = timeOf(root.value(QStringLiteral("savedAt")));
    const QJsonValue list = root.value(QStringLiteral("reminders"));
    if (!list.isArray())
        throw std::invalid_argument("reminder schedule has no list");
    for (const QJsonValue& item : list.toArray()) {
        if (!item.isObject())
            throw std::invalid_argument("reminder is not an object");
        const QJsonObject o = item.toObject();
        SavedReminder saved;
        ScheduledReminder& r = saved.reminder;
        // A missing id reads as 0 and missing text fields read as empty, and these are accepted; a
        // missing slot reads as -1, so the check below rejects it.
        r.id = o.value(QStringLiteral("id")).toInt();
        r.memoId = o.value(QStringLiteral("memoId")).toString();
        r.slot = o.value(QStringLiteral("slot")).toInt(-1);
        r.title = o.value(QStringLiteral("title")).toString();
        r.body = o.value(QStringLiteral("body")).toString();
        r.at = timeOf(o.value(QStringLiteral("at")));
        r.yearly = o.value(QStringLiteral("yearly")).toBool();
        saved.pattern = timeOf(o.value(QStringLiteral("pattern")));
        // Only a non-empty memo id and a slot from 0 to 3 are accepted, which matches the memo and
        // slot key the scheduler files reminders under.
        if (r.memoId.isEmpty() || r.slot < 0 || r.slot > 3)
            throw std::invalid_argument("reminder has no memo or slot");
        loaded.reminders.append(std::move(saved));
    }
    return loaded;
}

// Gives no key both when the item is absent and when its decoded length is not SecretKey::size,
// and in either case save() then creates a new one. Errors from the secret store propagate. The
// base64 text and the raw bytes are both wiped before returning.
QCoro::Task<std::optional<SecretKey>> ReminderScheduleStore::readKey()
{
    std::optional<QByteArray> text = co_await secrets_->read(keyItem);
    if (!text)
        co_return std::nullopt;
    QByteArray raw = QByteArray::fromBase64(*text);
    wipeBytes(*text);
    std::optional<SecretKey> key;
    if (raw.size() == static_cast<qsizetype>(SecretKey::size))
        key = SecretKey::fromBytes(raw);
    wipeBytes(raw);
    co_return key;
}

QCoro::Task<> ReminderScheduleStore::save(QList<SavedReminder> reminders, QDateTime savedAt)
{
    if (reminders.isEmpty()) {
        co_await remove();
        co_return;
    }
    const QString path = co_await AppPaths::reminderScheduleFile();
    // The key is read or created here, on the coroutine, because the secret store is asynchronous.
    // A new key is written to the store before any file is sealed under it, so a failing write
    // stops the save before the file is touched.
    std::optional<SecretKey> key = co_await readKey();
    if (!key) {
        CryptoService& crypto = CryptoService::instance();
        key = crypto.newDataKey();
        QByteArray raw = crypto.keyBytes(*key);
        QByteArray text = raw.toBase64();
        wipeBytes(raw);
        co_await secrets_->write(keyItem, std::move(text));
    }
    // The lambda captures everything by value because it runs on another thread while this
    // coroutine is suspended; the plaintext JSON is wiped once it is sealed.
    auto work = [reminders = std::move(reminders), savedAt, key = *key, path] {
        QByteArray plaintext = encode(reminders, savedAt);
        const QByteArray sealed = CryptoService::instance().encryptNow(plaintext, key);
        wipeBytes(plaintext);
        const QString folder = QFileInfo(path).absolutePath();
        // mkpath also succeeds when the folder already exists, so only a real creation failure
        // throws.
        if (!QDir().mkpath(folder))
            throw FileSystemException(QStringLiteral("Cannot create folder"), folder, errno);
        DurableFile::write(path, sealed);
    };
    co_await runInBackground(std::move(work));
}

// Returns none without reading the key when the file is absent, and none when the key is absent. A
// secret-store failure inside readKey is not caught here and propagates.
QCoro::Task<std::optional<ReminderScheduleStore::Loaded>> ReminderScheduleStore::load()
{
    const QString path = co_await AppPaths::reminderScheduleFile();
    if (!QFileInfo::exists(path))
        co_return std::nullopt;
    const std::optional<SecretKey> key = co_await readKey();
    if (!key)
        co_return std::nullopt;
    // Reading, decrypting and decoding all run on the background thread inside one try, so any
    // std::exception, or an empty result from readSealedFile, yields no schedule.
    auto work = [key = *key, path]() -> std::optional<Loaded> {
        try {
            const std::optional<QByteArray> sealed = readSealedFile(path, maxFileSize);
            if (!sealed)
                return std::nullopt;
            QByteArray plaintext = CryptoService::instance().decryptNow(*sealed, key);
            Loaded loaded = decode(plaintext);
            wipeBytes(plaintext);
            return loaded;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    co_return co_await runInBackground(std::move(work));
}

// The key is removed even when there was no file, so a leftover key is cleared.
QCoro::Task<> ReminderScheduleStore::remove()
{
    const QString path = co_await AppPaths::reminderScheduleFile();
    auto work = [path] {
        if (!QFileInfo::exists(path))
            return;
        removeIfPresent(path);
        DurableFile::syncFolder(QFileInfo(path).absolutePath());
    };
    co_await runInBackground(std::move(work));
    co_await secrets_->remove(keyItem);
}

} // namespace quorin
