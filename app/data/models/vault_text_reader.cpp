/*
 * Reads vault text straight into records with simdjson, while keeping the results and messages of
 * the streaming reader. readVaultText first tries readVaultTextDirect. There, SharedParser copies
 * the text into a padded buffer and parses it to a DOM, and readDocument walks the root's members
 * with one reader per record kind, built on Fields and the small typed getters. Wherever this path
 * cannot be sure of the reference result (a parse failure, or a negative zero where an integer
 * belongs), it throws UseReference. readVaultText then reads the whole original text again with
 * readVaultTextSax. A FormatException from a record is not retried.
 */
#include "data/models/vault_text_reader.h"

#include "data/models/time_text.h"
#include "data/models/vault.h"
#include "data/models/vault_sax_reader.h"

#include <simdjson.h>

#include <openssl/crypto.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace quorin {

namespace {

using Element = simdjson::dom::element;
using simdjson::dom::element_type;

// Thrown where this reader cannot tell what the reference reader makes of a value; that reader
// then reads the whole text.
struct UseReference
{
};

// Gives messages such as "title": expected text, with the key in quotes.
[[noreturn]] void wrongType(std::string_view key, const char* expected)
{
    throw FormatException(std::string("\"") + std::string(key) + "\": expected " + expected);
}

[[noreturn]] void required(std::string_view key)
{
    throw FormatException(std::string("\"") + std::string(key) + "\": required");
}

QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// what names the record kind in the message, as in "entry: expected an object".
simdjson::dom::object requireObject(const Element& value, std::string_view what)
{
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS)
        throw FormatException(std::string(what) + ": expected an object");
    return object;
}

// The members of one object under the names a record reads. A repeated key keeps its last value
// and a null value reads like an absent key, as in the tree reader.
template <std::size_t N>
class Fields
{
public:
    // Each member is matched against all N names. A later member with the same name overwrites
    // both value and presence, so {"id":"a","id":null} leaves id absent. Members whose names are
    // not listed are ignored.
    Fields(const simdjson::dom::object& object, const std::array<std::string_view, N>& names)
    {
        for (const auto member : object) {
            for (std::size_t i = 0; i < N; ++i) {
                if (member.key == names[i]) {
                    values_[i] = member.value;
                    present_[i] = !member.value.is_null();
                    break;
                }
            }
        }
    }

    // Returns null when the name was absent or its last value was null. i must be below N, since
    // the arrays are indexed unchecked.
    [[nodiscard]] const Element* operator[](std::size_t i) const { return present_[i] ? &values_[i] : nullptr; }

private:
    std::array<Element, N> values_{};
    std::array<bool, N> present_{};
};

std::string_view textOf(const Element& value, std::string_view key)
{
    std::string_view text;
    if (value.get_string().get(text) != simdjson::SUCCESS)
        wrongType(key, "text");
    return text;
}

// Absent or null gives none; any other value that is not text throws instead of counting as
// absent.
std::optional<QString> optionalString(const Element* value, std::string_view key)
{
    if (!value)
        return std::nullopt;
    return toQString(textOf(*value, key));
}

QString requireString(const Element* value, std::string_view key)
{
    if (!value)
        required(key);
    return toQString(textOf(*value, key));
}

// The fallback applies only to absent or null values, never to a wrong type.
QString stringOr(const Element* value, std::string_view key, const QString& fallback)
{
    return value ? toQString(textOf(*value, key)) : fallback;
}

// simdjson types a whole number that fits in 64 signed bits as INT64, a larger positive one as
// UINT64, and anything with a fraction or exponent as DOUBLE. So 1.0 fails as not an integer.
std::optional<qint64> optionalInt(const Element* value, std::string_view key)
{
    if (!value)
        return std::nullopt;
    switch (value->type()) {
    case element_type::INT64:
        return value->get_int64().value_unsafe();
    case element_type::UINT64:
        // Only integers past the signed range are unsigned here.
        wrongType(key, "an integer in range");
    case element_type::DOUBLE:
        // "-0" is an integer to the reference reader and "-0.0" is not; both are -0.0 here.
        if (const double number = value->get_double().value_unsafe(); number == 0 && std::signbit(number))
            throw UseReference{};
        // Any other double, such as 2.5, is not an integer.
        wrongType(key, "an integer");
    default:
        wrongType(key, "an integer");
    }
}

qint64 intOr(const Element* value, std::string_view key, qint64 fallback)
{
    return optionalInt(value, key).value_or(fallback);
}

// Narrows to int. 3000000000 passes optionalInt as INT64, but it exceeds the int maximum and fails
// as "an integer in range".
std::optional<int> optionalInt32(const Element* value, std::string_view key)
{
    const auto number = optionalInt(value, key);
    if (!number)
        return std::nullopt;
    if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        wrongType(key, "an integer in range");
    return static_cast<int>(*number);
}

// Once the value is present, optionalInt32 either returns a number or throws, so the dereference
// always finds a value.
int requireInt32(const Element* value, std::string_view key)
{
    if (!value)
        required(key);
    return *optionalInt32(value, key);
}

int int32Or(const Element* value, std::string_view key, int fallback)
{
    return optionalInt32(value, key).value_or(fallback);
}

// Only JSON true or false is accepted; 1 or "true" fails.
bool boolOr(const Element* value, std::string_view key, bool fallback)
{
    if (!value)
        return fallback;
    bool flag = false;
    if (value->get_bool().get(flag) != simdjson::SUCCESS)
        wrongType(key, "a boolean");
    return flag;
}

// Any value that is not an array, an object included, fails as "a list".
std::optional<simdjson::dom::array> optionalArray(const Element* value, std::string_view key)
{
    if (!value)
        return std::nullopt;
    simdjson::dom::array list;
    if (value->get_array().get(list) != simdjson::SUCCESS)
        wrongType(key, "a list");
    return list;
}

// One item that is not text fails the whole list, and the message names the key, not the item.
std::optional<QStringList> optionalStringList(const Element* value, std::string_view key)
{
    const auto list = optionalArray(value, key);
    if (!list)
        return std::nullopt;
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(list->size()));
    for (const Element item : *list) {
        std::string_view text;
        if (item.get_string().get(text) != simdjson::SUCCESS)
            wrongType(key, "a list of texts");
        texts.append(toQString(text));
    }
    return texts;
}

// A name that enumFromName does not know fails with the name quoted; it never falls back to a
// default.
template <typename E>
std::optional<E> optionalEnum(const Element* value, std::string_view key)
{
    if (!value)
        return std::nullopt;
    const std::string_view name = textOf(*value, key);
    if (const auto known = enumFromName<E>(name))
        return known;
    throw FormatException("\"" + std::string(key) + "\": unknown value \"" + std::string(name) + "\"");
}

template <typename E>
E enumOr(const Element* value, std::string_view key, E fallback)
{
    return optionalEnum<E>(value, key).value_or(fallback);
}

// Precision finer than a millisecond comes back as micros and is stored in rest together with the
// time. rest is written only when micros is not zero.
QDateTime requireTime(const Element* value, std::string_view key, SubMillisecond& rest)
{
    if (!value)
        required(key);
    std::string_view text;
    if (value->get_string().get(text) != simdjson::SUCCESS)
        throw FormatException("\"" + std::string(key) + "\": expected text");
    int micros = 0;
    if (auto time = json::parseTimeText(text, &micros)) {
        if (micros != 0)
            rest = SubMillisecond{*time, micros};
        return *time;
    }
    throw FormatException("\"" + std::string(key) + "\": not an ISO 8601 time: \"" + std::string(text) + "\"");
}

/// Each element of the list read with read(element); a failure names the element.
template <typename Read>
auto readElements(const simdjson::dom::array& list, std::string_view key, Read read)
{
    using Item = std::decay_t<decltype(read(std::declval<const Element&>()))>;
    QList<Item> items;
    items.reserve(static_cast<qsizetype>(list.size()));
    // index is the position of the element being read.
    std::size_t index = 0;
    try {
        for (const Element element : list) {
            items.append(read(element));
            ++index;
        }
    } catch (const FormatException& failure) {
        // Each level adds its key and index in front of the message, so a nested failure reads
        // like "passwords[0]: attachments[1]: "id": required".
        throw FormatException(std::string(key) + "[" + std::to_string(index) + "]: " + failure.what());
    }
    return items;
}

// Absent or null gives an empty list; any other value that is not an array throws.
template <typename Read>
auto readList(const Element* value, std::string_view key, Read read)
{
    using Item = std::decay_t<decltype(read(std::declval<const Element&>()))>;
    const auto list = optionalArray(value, key);
    if (!list)
        return QList<Item>();
    return readElements(*list, key, read);
}

// Only id is required. A missing mime becomes application/octet-stream and a missing kind a plain
// file.
Attachment readAttachment(const Element& value)
{
    // The order of these names fixes the index each field is read by below.
    static constexpr std::array<std::string_view, 6> names{"id", "fileName", "mime", "ext", "sizeBytes", "kind"};
    const Fields fields(requireObject(value, "attachment"), names);
    return Attachment{
        .id = requireString(fields[0], "id"),
        .fileName = stringOr(fields[1], "fileName", QString()),
        .mime = stringOr(fields[2], "mime", QStringLiteral("application/octet-stream")),
        .ext = stringOr(fields[3], "ext", QString()),
        .sizeBytes = intOr(fields[4], "sizeBytes", 0),
        .kind = enumOr(fields[5], "kind", AttachmentKind::file),
    };
}

EditRecord readEditRecord(const Element& value)
{
    static constexpr std::array<std::string_view, 3> names{"at", "fields", "oldPassword"};
    const Fields fields(requireObject(value, "edit record"), names);
    SubMillisecond atRest;
    // at is read first, so a bad time is reported before a bad fields or oldPassword.
    QDateTime at = requireTime(fields[0], "at", atRest);
    return EditRecord{
        .at = std::move(at),
        .fields = optionalStringList(fields[1], "fields").value_or(QStringList()),
        .oldPassword = optionalString(fields[2], "oldPassword"),
        .atRest = std::move(atRest),
    };
}

EventDate readEventDateObject(const Element& value)
{
    static constexpr std::array<std::string_view, 7> names{"month", "day", "year", "kind", "calendar", "repeatYearly", "preAlarms"};
    const Fields fields(requireObject(value, "eventDate"), names);
    const int month = requireInt32(fields[0], "month");
    const int day = requireInt32(fields[1], "day");

    EventDateOptions options;
    options.kind = enumOr(fields[3], "kind", EventKind::anniversary);
    options.calendar = enumOr(fields[4], "calendar", CalendarType::solar);
    options.repeatYearly = boolOr(fields[5], "repeatYearly", false);
    // Each alarm must be a known name; the whole date fails on the first one that is not.
    if (const auto alarms = optionalArray(fields[6], "preAlarms")) {
        for (const Element item : *alarms) {
            std::string_view name;
            if (item.get_string().get(name) != simdjson::SUCCESS)
                throw FormatException("\"preAlarms\": expected a list of names");
            const auto alarm = enumFromName<PreAlarm>(name);
            if (!alarm)
                throw FormatException("\"preAlarms\": unknown value \"" + std::string(name) + "\"");
            options.preAlarms.append(*alarm);
        }
    }
    // The year is read only here, after the options, so its errors come after theirs.
    return EventDate::stored(month, day, optionalInt32(fields[2], "year"), std::move(options));
}

PasswordEntry readEntry(const Element& value)
{
    // Each enumerator is the index of its name in the array below, and count sizes that array, so
    // both lists must stay in the same order.
    enum Key : std::size_t {
        id, title, note, userId, password, url, attachments, imageIds, eventDate, eventMonth, eventDay, eventYear,
        ruleYear, ruleMonth, categoryId, history, createdAt, updatedAt, count
    };
    static constexpr std::array<std::string_view, count> names{
        "id", "title", "note", "userId", "password", "url", "attachments", "imageIds", "eventDate", "eventMonth",
        "eventDay", "eventYear", "ruleYear", "ruleMonth", "categoryId", "history", "createdAt", "updatedAt"};
    const Fields fields(requireObject(value, "entry"), names);

    // In the order of the record's keys, so the first bad key is the one reported.
    QString entryId = requireString(fields[id], "id");
    QString entryTitle = requireString(fields[title], "title");
    QString entryNote = stringOr(fields[note], "note", QString());
    QString entryUserId = stringOr(fields[userId], "userId", QString());
    QString entryPassword = stringOr(fields[password], "password", QString());
    QString entryUrl = stringOr(fields[url], "url", QString());

    QList<Attachment> entryAttachments;
    // A present attachments list wins, and imageIds is then not looked at, even when it holds a
    // wrong type.
    if (fields[attachments]) {
        entryAttachments = readList(fields[attachments], "attachments", &readAttachment);
    } else {
        // Older vaults kept image ids only.
        for (const QString& imageId : optionalStringList(fields[imageIds], "imageIds").value_or(QStringList()))
            entryAttachments.append(Attachment::legacyImage(imageId));
    }

    std::optional<EventDate> entryEventDate;
    // An eventDate object takes precedence over the bare fields, and its messages get an
    // "eventDate: " prefix.
    if (fields[eventDate]) {
        try {
            entryEventDate = readEventDateObject(*fields[eventDate]);
        } catch (const FormatException& failure) {
            throw FormatException(std::string("eventDate: ") + failure.what());
        }
    } else {
        // Older vaults kept a bare month and day (and maybe a year) as an anniversary.
        const auto month = optionalInt32(fields[eventMonth], "eventMonth");
        const auto day = optionalInt32(fields[eventDay], "eventDay");
        // Both month and day are needed; either one alone gives no date, though each present one
        // is still type-checked. eventYear is read only when both exist.
        if (month && day)
            entryEventDate = EventDate::stored(*month, *day, optionalInt32(fields[eventYear], "eventYear"));
    }

    const auto entryRuleYear = optionalInt32(fields[ruleYear], "ruleYear");
    const auto entryRuleMonth = optionalInt32(fields[ruleMonth], "ruleMonth");
    std::optional<QString> entryCategoryId = optionalString(fields[categoryId], "categoryId");
    // history is read before the times, so its errors come first.
    QList<EditRecord> entryHistory = readList(fields[history], "history", &readEditRecord);
    SubMillisecond createdAtRest;
    SubMillisecond updatedAtRest;
    QDateTime entryCreatedAt = requireTime(fields[createdAt], "createdAt", createdAtRest);
    QDateTime entryUpdatedAt = requireTime(fields[updatedAt], "updatedAt", updatedAtRest);
    PasswordEntry entry(std::move(entryTitle), std::move(entryNote), std::move(entryPassword),
                         {
                             .id = std::move(entryId),
                             .userId = std::move(entryUserId),
                             .url = std::move(entryUrl),
                             .attachments = std::move(entryAttachments),
                             .eventDate = std::move(entryEventDate),
                             .ruleYear = entryRuleYear,
                             .ruleMonth = entryRuleMonth,
                             .categoryId = std::move(entryCategoryId),
                             .history = std::move(entryHistory),
                             .createdAt = std::move(entryCreatedAt),
                             .updatedAt = std::move(entryUpdatedAt),
                         });
    // The sub-millisecond parts from the time reads above are set after construction.
    entry.createdAtRest = std::move(createdAtRest);
    entry.updatedAtRest = std::move(updatedAtRest);
    return entry;
}

// Follows the order of the record's keys: id and title are required, then the optional fields,
// then the two required times.
ArchiveEntry readArchive(const Element& value)
{
    static constexpr std::array<std::string_view, 8> names{
        "id", "title", "description", "categoryId", "attachments", "history", "createdAt", "updatedAt"};
    const Fields fields(requireObject(value, "archive item"), names);
    QString id = requireString(fields[0], "id");
    QString title = requireString(fields[1], "title");
    QString description = stringOr(fields[2], "description", QString());
    std::optional<QString> categoryId = optionalString(fields[3], "categoryId");
    QList<Attachment> attachments = readList(fields[4], "attachments", &readAttachment);
    QList<EditRecord> history = readList(fields[5], "history", &readEditRecord);
    SubMillisecond createdAtRest;
    SubMillisecond updatedAtRest;
    QDateTime createdAt = requireTime(fields[6], "createdAt", createdAtRest);
    QDateTime updatedAt = requireTime(fields[7], "updatedAt", updatedAtRest);
    ArchiveEntry item(std::move(title), std::move(description), std::move(categoryId), std::move(attachments),
                      {.id = std::move(id), .history = std::move(history), .createdAt = std::move(createdAt),
                       .updatedAt = std::move(updatedAt)});
    item.createdAtRest = std::move(createdAtRest);
    item.updatedAtRest = std::move(updatedAtRest);
    return item;
}

// Both id and name must be present as text.
MemoCategory readCategory(const Element& value)
{
    static constexpr std::array<std::string_view, 2> names{"id", "name"};
    const Fields fields(requireObject(value, "category"), names);
    QString id = requireString(fields[0], "id");
    QString name = requireString(fields[1], "name");
    return MemoCategory(std::move(id), std::move(name));
}

RuleSegment readSegment(const Element& value)
{
    static constexpr std::array<std::string_view, 6> names{"type", "siteLen", "siteUpper", "digitMode", "fixedDigits", "symbol"};
    const Fields fields(requireObject(value, "segment"), names);
    RuleSegment segment;
    const auto type = optionalEnum<SegmentType>(fields[0], "type");
    // type has no default. Absent or null fails as required, and an unknown name fails as an
    // unknown value.
    if (!type)
        required("type");
    segment.type = *type;
    // Defaults for absent or null values: siteLen 1, no upper case, yy digits, no fixed digits,
    // and the symbol "@".
    segment.siteLen = int32Or(fields[1], "siteLen", 1);
    segment.siteUpper = boolOr(fields[2], "siteUpper", false);
    segment.digitMode = enumOr(fields[3], "digitMode", DigitMode::yy);
    segment.fixedDigits = stringOr(fields[4], "fixedDigits", QString());
    segment.symbol = stringOr(fields[5], "symbol", QStringLiteral("@"));
    return segment;
}

PasswordRule readRule(const Element& value)
{
    static constexpr std::array<std::string_view, 6> names{"segments", "base", "storeBase", "upperPos", "minLength", "enforceMix"};
    const Fields fields(requireObject(value, "passwordRule"), names);
    PasswordRule rule;
    // A stored rule without segments has none (not the defaults).
    rule.segments = readList(fields[0], "segments", &readSegment);
    // base is read before storeBase, so a base that is not text fails even when it is dropped
    // afterwards.
    const QString base = stringOr(fields[1], "base", QString());
    rule.storeBase = boolOr(fields[2], "storeBase", true);
    // A word that is typed at each suggestion is not taken from the file either.
    rule.base = rule.storeBase ? base : QString();
    rule.upperPos = enumOr(fields[3], "upperPos", CasePos::none);
    rule.minLength = int32Or(fields[4], "minLength", 8);
    rule.enforceMix = boolOr(fields[5], "enforceMix", true);
    return rule;
}

// What the last value of one of the vault's list keys was.
enum class ListState { absent, list, null, wrongType };

// Tells an array apart from null and from any other value; absent is the state before the key is
// met at all.
ListState listState(const Element& value)
{
    if (value.is_array())
        return ListState::list;
    return value.is_null() ? ListState::null : ListState::wrongType;
}

Vault readDocument(const Element& root)
{
    simdjson::dom::object object;
    if (root.get_object().get(object) != simdjson::SUCCESS)
        throw FormatException("vault: expected an object");

    // As the streaming reader does: every list under a record-list key is read when it is met (its
    // first bad record fails the read), the last value of each key decides, and the remaining
    // checks follow at the end in the order of the vault's keys.
    Vault vault;
    ListState passwords = ListState::absent;
    ListState archives = ListState::absent;
    ListState categories = ListState::absent;
    std::optional<Element> rule;
    // Only the last passwordRule is kept, and it is read after all the lists, so a bad list is
    // reported before a bad rule.
    for (const auto member : object) {
        const std::string_view key = member.key;
        if (key == "passwords") {
            passwords = listState(member.value);
            if (passwords == ListState::list)
                vault.passwords = readElements(member.value.get_array().value_unsafe(), key, &readEntry);
        } else if (key == "archives") {
            archives = listState(member.value);
            if (archives == ListState::list)
                vault.archives = readElements(member.value.get_array().value_unsafe(), key, &readArchive);
        } else if (key == "categories") {
            categories = listState(member.value);
            if (categories == ListState::list)
                vault.categories = readElements(member.value.get_array().value_unsafe(), key, &readCategory);
        } else if (key == "passwordRule") {
            rule = member.value;
        }
    }
    // A wrong type throws only here, after every list was read. A null empties a list even when an
    // earlier value under the same key filled it: {"passwords":[...],"passwords":null} yields no
    // passwords.
    const auto settle = [](ListState state, auto& list, std::string_view key) {
        if (state == ListState::wrongType)
            wrongType(key, "a list");
        if (state == ListState::null)
            list.clear();
    };
    // This order decides which key is reported when several of them hold a wrong type.
    settle(passwords, vault.passwords, "passwords");
    settle(archives, vault.archives, "archives");
    settle(categories, vault.categories, "categories");
    // A null rule means no rule.
    if (rule && !rule->is_null()) {
        try {
            vault.passwordRule = readRule(*rule);
        } catch (const FormatException& failure) {
            throw FormatException(std::string("passwordRule: ") + failure.what());
        }
    }
    return vault;
}

// One parser, kept for the next read of a small document: a new one would take (and fault in)
// memory for the whole document every time. A parser holds about eight times its document (the
// tape, the string buffer, the padded copy), so one kept for a large vault would hold tens of
// megabytes for the rest of the run; large documents get a parser of their own, given back at
// once. The decrypted text and the unescaped strings are wiped after each read.
class SharedParser
{
public:
    /// Documents above this size get a parser of their own that is dropped right after.
    static constexpr std::size_t keptCapacity = 1024 * 1024;

    // The lock is held through the callback as well, since the elements it walks live in the
    // parser. A text above keptCapacity (1048576 bytes) gets a State that is built and freed
    // within this call.
    template <typename Read>
    auto read(std::string_view text, Read read)
    {
        const std::lock_guard lock(mutex_);
        if (text.size() > keptCapacity) {
            State own;
            return own.read(text, read);
        }
        return kept_.read(text, read);
    }

private:
    struct State
    {
        simdjson::dom::parser parser;
        std::vector<char> padded;

        template <typename Read>
        auto read(std::string_view text, Read read)
        {
            // The buffer only grows. simdjson needs SIMDJSON_PADDING bytes after the text, since
            // it may read past the end.
            if (padded.size() < text.size() + simdjson::SIMDJSON_PADDING)
                padded.assign(text.size() + simdjson::SIMDJSON_PADDING, '\0');
            std::memcpy(padded.data(), text.data(), text.size());
            // Its destructor runs on every way out of this function: a normal return,
            // UseReference, or a FormatException thrown from read.
            struct Wipe
            {
                State& state;
                std::size_t size;
                ~Wipe()
                {
                    // Only the bytes just copied are cleansed. For a 300-byte text, the
                    // string-buffer wipe below covers 500 bytes plus the padding.
                    OPENSSL_cleanse(state.padded.data(), size);
                    // The parser's string buffer holds at least this much for a document of that size,
                    // and every unescaped string of the document lies within it.
                    if (state.parser.doc.string_buf && state.parser.doc.capacity() >= size)
                        OPENSSL_cleanse(state.parser.doc.string_buf.get(), 5 * size / 3 + simdjson::SIMDJSON_PADDING);
                }
            } wipe{*this, text.size()};
            Element root;
            // The false argument tells simdjson that the buffer already has its padding. Any parse
            // failure, including text that is not JSON, is left to the streaming reader so that
            // its message is the one reported.
            if (parser.parse(padded.data(), text.size(), false).get(root) != simdjson::SUCCESS)
                throw UseReference{};
            // read must build its whole result here, because the elements point into the parser's
            // document, which the next parse overwrites and Wipe clears.
            return read(root);
        }
    };

    std::mutex mutex_;
    // Reused for texts up to keptCapacity; only accessed under mutex_.
    State kept_;
};

} // namespace

// Returns none only when the streaming reader has to decide. A FormatException from a record
// reaches the caller unchanged.
std::optional<Vault> readVaultTextDirect(std::string_view utf8)
{
    std::string_view body = utf8;
    // The reference reader allows a byte-order mark in front.
    if (body.starts_with("\xEF\xBB\xBF"))
        body.remove_prefix(3);
    // Built once, on first use; the language guarantees that it is constructed a single time even
    // across threads.
    static SharedParser parser;
    try {
        return parser.read(body, &readDocument);
    } catch (const UseReference&) {
        return std::nullopt;
    }
}

Vault readVaultText(std::string_view utf8)
{
    // The fallback gets the original text, byte-order mark included.
    if (auto vault = readVaultTextDirect(utf8))
        return std::move(*vault);
    return readVaultTextSax(utf8);
}

} // namespace quorin
