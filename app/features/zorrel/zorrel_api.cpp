/*
 * Turns the browser's entry requests into calls on ZorrelVaultOperations, each made with the
 * session's key, and turns their results into replies: 200 with JSON, 400 "invalid" or 404
 * "notFound". Create and update first read the body's text fields and need a non-blank title and a
 * URL that ZorrelSecurity accepts. Listing goes through a SlotKeeper, which returns the slot's
 * kept body when its version matches and otherwise builds one with listBody and hands it back to
 * the slot. listBody writes JSON by hand in the same shape as toListJson, with appendString
 * matching nlohmann's compact escaping.
 */
#include "features/zorrel/zorrel_api.h"

#include "features/zorrel/zorrel_security.h"

#include "data/models/time_text.h"

#include <algorithm>
#include <vector>
#include <utility>

namespace quorin {

namespace {

// A JSON string as nlohmann's compact dump writes it: quotes, backslash and control characters
// escaped, everything else as UTF-8.
void appendString(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    // The same conversion as the stored records use (a lone surrogate becomes U+FFFD).
    const std::string utf8 = json::toUtf8(text);
    const char* data = utf8.data();
    const auto size = static_cast<qsizetype>(utf8.size());
    out += '"';
    // Bytes that need no escape are copied in runs rather than one at a time. For a"b, the run "a"
    // is copied when the quote is reached, \" is appended, and the run restarts at b.
    qsizetype run = 0; // start of the bytes that go out unchanged
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        // Bytes of 0x80 and above pass this test, so multi-byte UTF-8 sequences are copied
        // unchanged.
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            continue;
        out.append(data + run, i - run);
        run = i + 1;
        switch (byte) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            const char escape[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0x0F]};
            out.append(escape, sizeof escape);
        }
        }
    }
    out.append(data + run, size - run);
    out += '"';
}

bool isValidInput(const ZorrelEntryFields& fields)
{
    // The title is checked after trimming, so a title of only blanks is refused.
    return !fields.title.trimmed().isEmpty() && ZorrelSecurity::isSafeSiteUrl(fields.url);
}

ZorrelReply invalid()
{
    return {400, Json{{"error", "invalid"}}};
}

ZorrelReply notFound()
{
    return {404, Json{{"error", "notFound"}}};
}

} // namespace

namespace {

std::optional<QString> textOf(const Json& body, const char* key)
{
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string())
        return std::nullopt;
    // A missing key and a non-string value both give nullopt, so {"title": 5} reads as no title.
    return json::toQString(it->get<std::string>());
}

} // namespace

QString zorrelTextField(const std::optional<Json>& body, const char* key)
{
    // Without a body, every field reads as an empty string.
    return body ? textOf(*body, key).value_or(QString()) : QString();
}

ZorrelEntryFields ZorrelEntryFields::fromBody(const Json& body)
{
    return {
        .title = textOf(body, "title").value_or(QString()),
        .url = textOf(body, "url").value_or(QString()),
        .userId = textOf(body, "userId").value_or(QString()),
        .password = textOf(body, "password"),
        .note = textOf(body, "note").value_or(QString()),
    };
}

ZorrelApi::ZorrelApi(ZorrelVaultOperations& vault, Unlocker unlocker)
    : vault_(vault), unlocker_(std::move(unlocker))
{
}

QCoro::Task<std::optional<SecretKey>> ZorrelApi::unlock(QString password)
{
    try {
        // An exception from the unlocker is reported the same way as a failed unlock: no key.
        co_return co_await unlocker_(std::move(password));
    } catch (...) {
        co_return std::nullopt;
    }
}

namespace {

// Hands the slot's kept answer to the list, and keeps the answer built from a fresh one.
class SlotKeeper final : public ZorrelListKeeper
{
public:
    explicit SlotKeeper(ZorrelListSlot& slot) : slot_(slot) {}

    bool reuse(const ZorrelListVersion& version) override
    {
        // Either callback may be missing. With no kept list, reuse fails and the list is built
        // fresh.
        const ZorrelKeptList* kept = slot_.kept ? slot_.kept() : nullptr;
        if (!kept || !(kept->version == version))
            return false;
        body = kept->body;
        return true;
    }

    void listed(const QList<PasswordEntry>& records, std::optional<ZorrelListVersion> version) override
    {
        body = ZorrelApi::listBody(records);
        // A body is kept only when the vault reports a version to tie it to.
        if (version && slot_.keep)
            slot_.keep(ZorrelKeptList{*version, body});
    }

    QByteArray body;

private:
    ZorrelListSlot& slot_;
};

} // namespace

QCoro::Task<QByteArray> ZorrelApi::listEntries(SecretKey key, ZorrelListSlot slot)
{
    SlotKeeper keeper(slot);
    co_await vault_.zorrelListKept(std::move(key), keeper);
    co_return keeper.body;
}

QByteArray ZorrelApi::listBody(const QList<PasswordEntry>& entries)
{
    // Sorted by pointer, latest update first: the records themselves stay where they are.
    std::vector<const PasswordEntry*> order;
    order.reserve(static_cast<std::size_t>(entries.size()));
    for (const PasswordEntry& entry : entries)
        order.push_back(&entry);
    // The stable sort keeps entries with equal updatedAt in the vault's order.
    std::stable_sort(order.begin(), order.end(),
                     [](const PasswordEntry* a, const PasswordEntry* b) {
                         return a->updatedAt > b->updatedAt;
                     });
    static constexpr char head[] = "{\"entries\":[";
    QByteArray out;
    // Room for about 256 bytes per entry, so most lists need no reallocation.
    out.reserve(64 + entries.size() * 256);
    out += head;
    for (const PasswordEntry* entry : order) {
        // The length of head is 12 bytes (sizeof counts the NUL). out is longer than that only
        // after the first entry, so no comma goes before the first one.
        if (out.size() > qsizetype(sizeof head) - 1)
            out += ',';
        appendListJson(out, *entry);
    }
    out += "]}";
    return out;
}

QCoro::Task<ZorrelReply> ZorrelApi::createEntry(SecretKey key, std::optional<Json> body)
{
    if (!body)
        co_return invalid();
    const ZorrelEntryFields fields = ZorrelEntryFields::fromBody(*body);
    if (!isValidInput(fields))
        co_return invalid();
    PasswordEntryOptions options;
    options.userId = fields.userId;
    options.url = fields.url.trimmed();
    // Title and URL are stored trimmed; userId and note are stored as sent.
    const PasswordEntry entry(fields.title.trimmed(), fields.note, fields.password.value_or(QString()),
                              std::move(options));
    co_await vault_.zorrelCreate(std::move(key), entry);
    co_return ZorrelReply{200, Json{{"entry", toListJson(entry)}}};
}

QCoro::Task<ZorrelReply> ZorrelApi::updateEntry(SecretKey key, QString id, std::optional<Json> body)
{
    if (!body)
        co_return invalid();
    const ZorrelEntryFields fields = ZorrelEntryFields::fromBody(*body);
    if (!isValidInput(fields))
        co_return invalid();
    PasswordEntryChanges changes;
    changes.title = fields.title.trimmed();
    changes.url = fields.url.trimmed();
    changes.userId = fields.userId;
    changes.note = fields.note;
    changes.password = fields.password;
    // Built before the await: a converted temporary inside a co_await expression is destroyed
    // twice by GCC 12.
    ZorrelVaultOperations::EntryChange change = [changes](const PasswordEntry& stored) {
        return stored.copyWith(changes);
    };
    const std::optional<PasswordEntry> updated =
        co_await vault_.zorrelUpdate(std::move(key), std::move(id), std::move(change));
    // A failed update answers 400, not 404, so an unknown id and a refused change look the same.
    if (!updated)
        co_return invalid();
    co_return ZorrelReply{200, Json{{"entry", toListJson(*updated)}}};
}

QCoro::Task<ZorrelReply> ZorrelApi::deleteEntry(SecretKey key, QString id)
{
    const bool deleted = co_await vault_.zorrelDelete(std::move(key), std::move(id));
    if (!deleted)
        co_return notFound();
    co_return ZorrelReply{200, Json{{"ok", true}}};
}

QCoro::Task<ZorrelReply> ZorrelApi::readPassword(SecretKey key, QString id)
{
    const std::optional<QString> password = co_await vault_.zorrelReadPassword(std::move(key), std::move(id));
    if (!password)
        co_return notFound();
    co_return ZorrelReply{200, Json{{"password", json::toUtf8(*password)}}};
}

void ZorrelApi::appendListJson(QByteArray& out, const PasswordEntry& entry)
{
    out += "{\"id\":";
    appendString(out, entry.id);
    out += ",\"title\":";
    appendString(out, entry.title);
    out += ",\"url\":";
    appendString(out, entry.url);
    out += ",\"userId\":";
    appendString(out, entry.userId);
    out += ",\"note\":";
    appendString(out, entry.note);
    out += entry.password.isEmpty() ? ",\"hasPassword\":false" : ",\"hasPassword\":true";
    out += ",\"updatedAt\":\"";
    // The same timeText conversion as toListJson, so listed and single-entry replies show the same
    // time text.
    out += QByteArray::fromStdString(json::timeText(entry.updatedAt));
    out += "\"}";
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
