/*
 * Builds the vault's compact JSON text directly into one std::string, record by record, without an
 * intermediate tree. writeVaultText sizes a TextOut with expectedSize, then writes fixed key
 * fragments and values in a fixed order through one writer per record type, with every list going
 * through writeList. TextOut's writes reserve space through room, which copies into a bigger
 * buffer and wipes the old bytes whenever the text must grow. Strings go through
 * json::appendQuoted, which encodes UTF-16 to UTF-8 and rewrites the bytes with escapes only when
 * one of them needs it, wiping its temporary copy afterwards.
 */
#include "data/models/vault_text_writer.h"

#include "data/models/time_text.h"
#include "data/models/vault.h"

#include <QStringEncoder>

#include <openssl/crypto.h>

#include <charconv>

namespace quorin {

namespace {

// Only control bytes below 0x20, the double quote and the backslash are escaped; bytes from 0x80
// up, the parts of multibyte UTF-8, and 0x7F pass through raw.
bool needsEscape(unsigned char c)
{
    return c < 0x20 || c == '"' || c == '\\';
}

// Appends the escaped form of UTF-8 bytes that hold at least one character needing it.
void appendEscaped(std::string& out, std::string_view utf8)
{
    static constexpr char hex[] = "0123456789abcdef";
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (!needsEscape(c)) {
            out += ch;
            continue;
        }
        out += '\\';
        switch (c) {
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        case '\b':
            out += 'b';
            break;
        case '\t':
            out += 't';
            break;
        case '\n':
            out += 'n';
            break;
        case '\f':
            out += 'f';
            break;
        case '\r':
            out += 'r';
            break;
        default:
            out += "u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
}

// The text being written holds the vault's secrets: when it must grow, the old buffer is wiped
// before it is let go, so that no copy is left behind in freed memory.
class TextOut
{
public:
    explicit TextOut(std::size_t expected) { text_.reserve(expected); }

    // Moves the text out; this is meant as the last call, once the document is complete.
    std::string take() { return std::move(text_); }

    void raw(std::string_view part)
    {
        room(part.size());
        text_.append(part);
    }

    void raw(char c)
    {
        room(1);
        text_ += c;
    }

    void key(std::string_view quotedKeyAndColon) { raw(quotedKeyAndColon); }

    // appendQuoted writes into text_ itself and does not go through room, so the worst case is
    // reserved here first; the 2 is for the quotes.
    void string(const QString& text)
    {
        // At most three bytes of UTF-8 per UTF-16 unit, at most six per unit once escaped.
        room(6 * static_cast<std::size_t>(text.size()) + 2);
        json::appendQuoted(text_, text);
    }

    // The text is written between quotes with no escaping, so callers pass only enumName results.
    void ascii(std::string_view text)
    {
        room(text.size() + 2);
        text_ += '"';
        text_.append(text);
        text_ += '"';
    }

    // 24 bytes hold any qint64 (at most 19 digits plus a sign), so to_chars cannot run out of room
    // here.
    void number(qint64 value)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        raw(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }

    void optionalNumber(const std::optional<int>& value)
    {
        if (value)
            number(*value);
        else
            raw("null");
    }

    void optionalString(const std::optional<QString>& value)
    {
        if (value)
            string(*value);
        else
            raw("null");
    }

    void boolean(bool value) { raw(value ? std::string_view("true") : std::string_view("false")); }

    // The 32 bytes reserved cover the quotes and the time text that json::appendTimeText writes
    // straight into text_; a time that cannot be written throws from there.
    void time(const QDateTime& value, const SubMillisecond& rest)
    {
        room(32);
        text_ += '"';
        json::appendTimeText(text_, value, rest.microsFor(value));
        text_ += '"';
    }

private:
    // Worked case: capacity 100, size 90 and 20 more bytes leave only 10 free, so the new buffer
    // gets max(200, 110) = 200. The old 90 bytes are copied, then wiped, then the buffers are
    // swapped, and the wiped one is freed when bigger goes out of scope.
    void room(std::size_t more)
    {
        if (text_.capacity() - text_.size() >= more)
            return;
        std::string bigger;
        bigger.reserve(std::max(2 * text_.capacity(), text_.size() + more));
        bigger.append(text_);
        OPENSSL_cleanse(text_.data(), text_.size());
        text_.swap(bigger);
    }

    std::string text_;
};

// A comma goes before every element except the first, so an empty list gives "[]" and a single
// element has no comma.
template <typename Record, typename Write>
void writeList(TextOut& out, const QList<Record>& records, Write write)
{
    out.raw('[');
    bool first = true;
    for (const Record& record : records) {
        if (!first)
            out.raw(',');
        first = false;
        write(out, record);
    }
    out.raw(']');
}

void writeAttachment(TextOut& out, const Attachment& attachment)
{
    out.key(R"({"id":)");
    out.string(attachment.id);
    out.key(R"(,"fileName":)");
    out.string(attachment.fileName);
    out.key(R"(,"mime":)");
    out.string(attachment.mime);
    out.key(R"(,"ext":)");
    out.string(attachment.ext);
    out.key(R"(,"sizeBytes":)");
    out.number(attachment.sizeBytes);
    out.key(R"(,"kind":)");
    out.ascii(enumName(attachment.kind));
    out.raw('}');
}

void writeEditRecord(TextOut& out, const EditRecord& record)
{
    out.key(R"({"at":)");
    out.time(record.at, record.atRest);
    out.key(R"(,"fields":)");
    writeList(out, record.fields, [](TextOut& o, const QString& name) { o.string(name); });
    // Unlike the optional fields elsewhere, which are written as null, an absent old password
    // leaves the key out entirely.
    if (record.oldPassword) {
        out.key(R"(,"oldPassword":)");
        out.string(*record.oldPassword);
    }
    out.raw('}');
}

void writeEventDate(TextOut& out, const EventDate& date)
{
    out.key(R"({"month":)");
    out.number(date.month);
    out.key(R"(,"day":)");
    out.number(date.day);
    out.key(R"(,"year":)");
    out.optionalNumber(date.year);
    out.key(R"(,"kind":)");
    out.ascii(enumName(date.kind));
    out.key(R"(,"calendar":)");
    out.ascii(enumName(date.calendar));
    out.key(R"(,"repeatYearly":)");
    // repeatYearly is written true only for an expiry date; every other kind gets false whatever
    // the stored flag says.
    out.boolean(date.repeatYearly && date.kind == EventKind::expiry);
    out.key(R"(,"preAlarms":)");
    writeList(out, date.preAlarms, [](TextOut& o, PreAlarm alarm) { o.ascii(enumName(alarm)); });
    out.raw('}');
}

// The key order is part of the output bytes, so a field added here must be added at the same place
// as in the tree writer.
void writeEntry(TextOut& out, const PasswordEntry& entry)
{
    out.key(R"({"id":)");
    out.string(entry.id);
    out.key(R"(,"title":)");
    out.string(entry.title);
    out.key(R"(,"note":)");
    out.string(entry.note);
    out.key(R"(,"userId":)");
    out.string(entry.userId);
    out.key(R"(,"password":)");
    out.string(entry.password);
    out.key(R"(,"url":)");
    out.string(entry.url);
    out.key(R"(,"attachments":)");
    writeList(out, entry.attachments, &writeAttachment);
    out.key(R"(,"eventDate":)");
    // No event date is written as null, not as an empty object.
    if (entry.eventDate)
        writeEventDate(out, *entry.eventDate);
    else
        out.raw("null");
    out.key(R"(,"ruleYear":)");
    out.optionalNumber(entry.ruleYear);
    out.key(R"(,"ruleMonth":)");
    out.optionalNumber(entry.ruleMonth);
    out.key(R"(,"categoryId":)");
    out.optionalString(entry.categoryId);
    out.key(R"(,"history":)");
    writeList(out, entry.history, &writeEditRecord);
    out.key(R"(,"createdAt":)");
    out.time(entry.createdAt, entry.createdAtRest);
    out.key(R"(,"updatedAt":)");
    out.time(entry.updatedAt, entry.updatedAtRest);
    out.raw('}');
}

void writeArchive(TextOut& out, const ArchiveEntry& item)
{
    out.key(R"({"id":)");
    out.string(item.id);
    out.key(R"(,"title":)");
    out.string(item.title);
    out.key(R"(,"description":)");
    out.string(item.description);
    out.key(R"(,"categoryId":)");
    out.optionalString(item.categoryId);
    out.key(R"(,"attachments":)");
    writeList(out, item.attachments, &writeAttachment);
    out.key(R"(,"history":)");
    writeList(out, item.history, &writeEditRecord);
    out.key(R"(,"createdAt":)");
    out.time(item.createdAt, item.createdAtRest);
    out.key(R"(,"updatedAt":)");
    out.time(item.updatedAt, item.updatedAtRest);
    out.raw('}');
}

void writeCategory(TextOut& out, const MemoCategory& category)
{
    out.key(R"({"id":)");
    out.string(category.id);
    out.key(R"(,"name":)");
    out.string(category.name);
    out.raw('}');
}

void writeSegment(TextOut& out, const RuleSegment& segment)
{
    out.key(R"({"type":)");
    out.ascii(enumName(segment.type));
    out.key(R"(,"siteLen":)");
    out.number(segment.siteLen);
    out.key(R"(,"siteUpper":)");
    out.boolean(segment.siteUpper);
    out.key(R"(,"digitMode":)");
    out.ascii(enumName(segment.digitMode));
    out.key(R"(,"fixedDigits":)");
    out.string(segment.fixedDigits);
    out.key(R"(,"symbol":)");
    out.string(segment.symbol);
    out.raw('}');
}

void writeRule(TextOut& out, const PasswordRule& rule)
{
    out.key(R"({"segments":)");
    writeList(out, rule.segments, &writeSegment);
    out.key(R"(,"base":)");
    // A base word the user chose not to store never reaches the disk.
    out.string(rule.storeBase ? rule.base : QString());
    out.key(R"(,"storeBase":)");
    out.boolean(rule.storeBase);
    out.key(R"(,"upperPos":)");
    out.ascii(enumName(rule.upperPos));
    out.key(R"(,"minLength":)");
    out.number(rule.minLength);
    out.key(R"(,"enforceMix":)");
    out.boolean(rule.enforceMix);
    out.raw('}');
}

// Worked case: one entry whose five texts total 100 UTF-16 units, with 2 attachments and 3 history
// records, gives 256 + 420 + 150 + 440 + 240 = 1506 bytes. Texts count at 1.5 bytes per unit, and
// room grows the buffer if the guess falls short.
std::size_t expectedSize(const Vault& vault)
{
    // About what a record takes besides its texts; a guess that saves most regrowth.
    std::size_t size = 256;
    for (const PasswordEntry& entry : vault.passwords) {
        size += 420 + static_cast<std::size_t>(entry.title.size() + entry.note.size() + entry.userId.size()
                                               + entry.password.size() + entry.url.size())
                          * 3 / 2
                + static_cast<std::size_t>(entry.attachments.size()) * 220
                + static_cast<std::size_t>(entry.history.size()) * 80;
    }
    size += static_cast<std::size_t>(vault.archives.size()) * 600 + static_cast<std::size_t>(vault.categories.size()) * 120;
    return size;
}

} // namespace

// schemaVersion comes first, then passwords, archives, categories, and the rule, which is written
// as null when none is set.
std::string writeVaultText(const Vault& vault)
{
    TextOut out(expectedSize(vault));
    out.key(R"({"schemaVersion":)");
    out.number(Vault::schemaVersion);
    out.key(R"(,"passwords":)");
    writeList(out, vault.passwords, &writeEntry);
    out.key(R"(,"archives":)");
    writeList(out, vault.archives, &writeArchive);
    out.key(R"(,"categories":)");
    writeList(out, vault.categories, &writeCategory);
    out.key(R"(,"passwordRule":)");
    if (vault.passwordRule)
        writeRule(out, *vault.passwordRule);
    else
        out.raw("null");
    out.raw('}');
    return out.take();
}

namespace json {

// The encoder is thread_local so each thread has its own, and Stateless so nothing carries over
// from one call to the next. out is grown to the encoder's worst case, filled, and trimmed back to
// the bytes actually written. The fast path leaves those bytes in place; otherwise they are
// copied, cut from out, appended again in escaped form, and the copy is wiped.
void appendQuoted(std::string& out, const QString& text)
{
    out += '"';
    const std::size_t start = out.size();
    // The same encoder as the tree writer's text: lone surrogates come out alike.
    thread_local QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    out.resize(start + static_cast<std::size_t>(encoder.requiredSpace(text.size())));
    char* end = encoder.appendToBuffer(out.data() + start, text);
    // end points just past the last encoded byte; this drops the slack left by requiredSpace.
    out.resize(static_cast<std::size_t>(end - out.data()));
    const std::string_view written(out.data() + start, out.size() - start);
    bool plain = true;
    for (const char c : written) {
        if (needsEscape(static_cast<unsigned char>(c))) {
            plain = false;
            break;
        }
    }
    // A single byte that needs escaping sends the whole string through appendEscaped, because
    // escaping changes lengths and the bytes cannot be rewritten in place.
    if (!plain) {
        std::string utf8(written);
        out.resize(start);
        appendEscaped(out, utf8);
        OPENSSL_cleanse(utf8.data(), utf8.size());
    }
    out += '"';
}

} // namespace json
} // namespace quorin
