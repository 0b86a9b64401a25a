#include "core/backup/backup_format.h"

#include "core/backup/base64.h"
#include "core/backup/invalid_backup_exception.h"
#include "core/backup/json_scanner.h"
#include "core/crypto/crypto_service.h"
#include "core/storage/app_paths.h"
#include "core/storage/file_system_exception.h"
#include "core/util/freed_memory.h"
#include "data/models/json_fields.h"
#include "data/models/time_text.h"
#include "data/models/vault_text_writer.h"

#include <QHash>
#include <QSet>

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

namespace {

constexpr std::string_view formatName = "quorin-backup";
/// The "kdf" object holds three numbers and a short name; a larger one is not a backup's.
constexpr std::size_t maxKdfBytes = 4096;

std::string_view view(QByteArrayView bytes)
{
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

/// What ends the file after the payload's text.
constexpr std::string_view fileEnd = "\"}";

/// The header's JSON up to the opening quote of the payload's text.
std::string headerUpToPayload(const QDateTime& createdAt, const KdfParams& kdf, const QByteArray& salt)
{
    Json header;
    header["app"] = "quorin";
    header["format"] = formatName;
    header["version"] = 2;
    header["createdAt"] = json::timeText(createdAt);
    header["kdf"] = kdf.toJson();
    header["salt"] = salt.toBase64().toStdString();
    std::string head = header.dump();
    head.pop_back(); // the closing brace: the payload follows
    head += ",\"payload\":\"";
    return head;
}

/// The payload's plaintext, {"vault":…,"attachments":{"id":"Base64",…}}, planned before it is
/// written: its exact size, and which attachments it holds (the first bytes under each id).
class PayloadPlan
{
public:
    PayloadPlan(const Vault& vault, const AttachmentBytes& attachments)
        : vaultText_(vault.toJsonText()), writes_(attachments.size(), false)
    {
        size = static_cast<qsizetype>(start.size() + vaultText_.size() + attachmentsStart.size() + end.size());
        QSet<QString> seen;
        for (std::size_t i = 0; i < attachments.size(); ++i) {
            const auto& [id, bytes] = attachments[i];
            if (seen.contains(id))
                continue;
            seen.insert(id);
            std::string quoted;
            json::appendQuoted(quoted, id);
            size += (entries_.empty() ? 0 : 1) + static_cast<qsizetype>(quoted.size()) + 3 +
                    base64::encodedSize(bytes.size());
            entries_.push_back(Entry{std::move(quoted), i});
            writes_[i] = true;
        }
    }
    PayloadPlan(const PayloadPlan&) = delete;
    PayloadPlan& operator=(const PayloadPlan&) = delete;
    ~PayloadPlan() { OPENSSL_cleanse(vaultText_.data(), vaultText_.size()); }

    /// Whether the attachment at index is written (the first under its id).
    [[nodiscard]] bool writes(std::size_t index) const { return writes_[index]; }

    /// Hands the plaintext to put(data, size) piece by piece, attachments Base64-encoded a few
    /// hundred KiB at a time; written(index) follows each attachment.
    template <typename Put, typename Written>
    void write(const AttachmentBytes& attachments, Put&& put, Written&& written) const
    {
        const auto putText = [&](std::string_view piece) { put(piece.data(), static_cast<qsizetype>(piece.size())); };
        putText(start);
        putText(vaultText_);
        putText(attachmentsStart);
        // A multiple of three bytes at a time, so the pieces' texts join up.
        constexpr qsizetype chunk = 3 * 256 * 1024;
        QByteArray encoded(base64::encodedSize(chunk), Qt::Uninitialized);
        for (const Entry& entry : entries_) {
            if (&entry != &entries_.front())
                putText(",");
            putText(entry.key);
            putText(":\"");
            const QByteArray& bytes = attachments[entry.index].second;
            for (qsizetype at = 0; at < bytes.size(); at += chunk) {
                const qsizetype size = std::min(chunk, bytes.size() - at);
                base64::encodeInto(bytes.constData() + at, size, encoded.data());
                put(encoded.constData(), base64::encodedSize(size));
            }
            putText("\"");
            written(entry.index);
        }
        putText(end);
        OPENSSL_cleanse(encoded.data(), static_cast<std::size_t>(encoded.size()));
    }

    /// The plaintext's length in bytes.
    qsizetype size = 0;

private:
    static constexpr std::string_view start = "{\"vault\":";
    static constexpr std::string_view attachmentsStart = ",\"attachments\":{";
    static constexpr std::string_view end = "}}";
    struct Entry
    {
        std::string key; // the quoted id
        std::size_t index;
    };

    std::string vaultText_;
    std::vector<Entry> entries_;
    std::vector<bool> writes_;
};

[[noreturn]] void formatError(std::string_view key, const std::string& problem)
{
    throw FormatException("\"" + std::string(key) + "\": " + problem);
}

bool isAbsent(const JsonMember* member)
{
    return !member || (member->kind == JsonKind::literal && member->raw == "null");
}

const JsonMember& requireMember(const std::vector<JsonMember>& members, std::string_view key,
                                JsonKind kind, const char* expected)
{
    const JsonMember* member = findMember(members, key);
    if (isAbsent(member))
        formatError(key, "required");
    if (member->kind != kind)
        formatError(key, std::string("expected ") + expected);
    return *member;
}

/// Decodes a Base64 string member; maxBytes bounds the result before any memory is taken.
QByteArray decodeBase64(const JsonMember& member, std::string_view key, qsizetype maxBytes)
{
    // Escapes are legal JSON ("\/") though no writer needs them; only then is the text copied.
    std::string unescaped;
    std::string_view text = member.stringBody();
    if (member.escaped) {
        unescaped = member.stringValue();
        text = unescaped;
    }
    if (maxBytes >= 0 && static_cast<qsizetype>(text.size()) > base64::encodedSize(maxBytes))
        formatError(key, "too long");
    auto bytes = base64::decode(text);
    if (!bytes)
        formatError(key, "not Base64 text");
    return std::move(*bytes);
}

Json parseSpan(std::string_view raw)
{
    // The scanner has validated the span's syntax; a number beyond a double's range still fails.
    try {
        return Json::parse(raw.begin(), raw.end());
    } catch (const Json::exception& error) {
        throw FormatException(std::string("backup: ") + error.what());
    }
}

Json wholeObjectWithout(const std::vector<JsonMember>& members, std::string_view skipped)
{
    Json object = Json::object();
    for (const JsonMember& member : members) {
        // Oversized names are never keys of a record, and unknown keys are ignored anyway.
        if (member.oversizedKey || member.key == skipped)
            continue;
        object[member.key] = parseSpan(member.raw);
    }
    return object;
}

void checkRecordAttachmentIds(const Vault& vault)
{
    for (const PasswordEntry& entry : vault.passwords) {
        for (const Attachment& attachment : entry.attachments)
            BackupFormat::checkAttachmentId(attachment.id);
    }
    for (const ArchiveEntry& item : vault.archives) {
        for (const Attachment& attachment : item.attachments)
            BackupFormat::checkAttachmentId(attachment.id);
    }
}

/// One attachment of the payload, planned before any bytes are decoded. Offsets, not views: the
/// plaintext's buffer may be given back in part (and move) while the attachments are decoded.
struct PlannedAttachment
{
    std::size_t slot;   ///< its place in the result
    std::size_t offset; ///< where its value's text (quotes included) begins in the plaintext
    std::size_t size;
    bool escaped;
};

/// Checks every attachment's id and type, in order, and gives each its place in attachments: a
/// repeated id keeps its first place and its last value, as a JSON object reads.
std::vector<PlannedAttachment> planAttachments(const JsonMember& member, std::string_view plaintext,
                                               AttachmentBytes& attachments)
{
    if (member.kind != JsonKind::object)
        formatError("attachments", "expected an object");
    const auto entries = JsonScanner::objectMembers(member.raw, BackupFormat::maxDepth);

    std::vector<PlannedAttachment> planned;
    QHash<QString, std::size_t> positions;
    for (const JsonMember& entry : *entries) {
        if (entry.oversizedKey)
            formatError("attachments", "attachment id too long");
        const QString id = json::toQString(entry.key);
        BackupFormat::checkAttachmentId(id);
        if (entry.kind != JsonKind::string)
            formatError("attachments", "expected Base64 text for " + entry.key);
        std::size_t slot;
        if (const auto it = positions.constFind(id); it != positions.cend()) {
            slot = *it;
        } else {
            slot = attachments.size();
            positions.insert(id, slot);
            attachments.emplace_back(id, QByteArray());
        }
        planned.push_back(PlannedAttachment{slot, static_cast<std::size_t>(entry.raw.data() - plaintext.data()),
                                            entry.raw.size(), entry.escaped});
    }
    return planned;
}

/// Where the plaintext lies now, and how to give back its text from an offset on once nothing
/// there is needed any more.
struct PayloadText
{
    std::function<std::string_view()> text;
    std::function<void(std::size_t offset)> giveBack;
};

/// Decodes the planned attachments into their places, the last in the text first, giving back the
/// text behind each once it is decoded.
void decodeAttachments(std::vector<PlannedAttachment> planned, const PayloadText& payload,
                       AttachmentBytes& attachments)
{
    std::sort(planned.begin(), planned.end(),
              [](const PlannedAttachment& a, const PlannedAttachment& b) { return a.offset > b.offset; });
    std::vector<bool> decoded(attachments.size(), false);
    for (const PlannedAttachment& attachment : planned) {
        JsonMember member{{}, false, JsonKind::string, payload.text().substr(attachment.offset, attachment.size),
                          attachment.escaped};
        // Every value is decoded (and must be Base64); of a repeated id, the last one is kept.
        QByteArray bytes = decodeBase64(member, "attachments", -1);
        if (!decoded[attachment.slot]) {
            attachments[attachment.slot].second = std::move(bytes);
            decoded[attachment.slot] = true;
        }
        payload.giveBack(attachment.offset);
    }
}

RestoreResult readPayloadText(const PayloadText& payload)
{
    const std::string_view plaintext = payload.text();
    std::optional<std::vector<JsonMember>> members;
    try {
        members = JsonScanner::objectMembers(plaintext, BackupFormat::maxDepth);
    } catch (const JsonSyntaxError& error) {
        throw FormatException(std::string("backup payload: ") + error.what());
    }
    if (!members)
        throw FormatException("backup payload: expected an object");

    RestoreResult result;
    std::vector<PlannedAttachment> planned;
    const JsonMember* attachmentsMember = findMember(*members, "attachments");
    if (!isAbsent(attachmentsMember))
        planned = planAttachments(*attachmentsMember, plaintext, result.attachments);

    // The vault is read before the attachments' bytes: from then on only their text is needed.
    const JsonMember* vaultMember = findMember(*members, "vault");
    if (isAbsent(vaultMember)) {
        // The older form: the payload is the vault object itself.
        result.vault = Vault::fromJson(wholeObjectWithout(*members, "attachments"));
    } else {
        if (vaultMember->kind != JsonKind::object)
            formatError("vault", "expected an object");
        result.vault = Vault::fromJsonText(vaultMember->raw);
    }
    checkRecordAttachmentIds(result.vault);
    members.reset();
    decodeAttachments(std::move(planned), payload, result.attachments);
    return result;
}


} // namespace

QByteArray BackupFormat::writeHeader(const QDateTime& createdAt, const KdfParams& kdf,
                                     const QByteArray& salt, const QByteArray& sealedPayload)
{
    const std::string head = headerUpToPayload(createdAt, kdf, salt);
    QByteArray file;
    file.reserve(static_cast<qsizetype>(head.size()) + base64::encodedSize(sealedPayload.size()) +
                 static_cast<qsizetype>(fileEnd.size()));
    file.append(head.data(), static_cast<qsizetype>(head.size()));
    base64::append(file, sealedPayload);
    file.append(fileEnd.data(), static_cast<qsizetype>(fileEnd.size()));
    return file;
}

QByteArray BackupFormat::writePayload(const Vault& vault, const AttachmentBytes& attachments)
{
    const PayloadPlan plan(vault, attachments);
    QByteArray plaintext;
    plaintext.reserve(plan.size);
    plan.write(attachments, [&](const char* data, qsizetype size) { plaintext.append(data, size); },
               [](std::size_t) {});
    return plaintext;
}

QByteArray BackupFormat::writeFile(const QDateTime& createdAt, const KdfParams& kdf, const QByteArray& salt,
                                   const Vault& vault, AttachmentBytes attachments, const SecretKey& key,
                                   const CryptoService& crypto)
{
    const PayloadPlan plan(vault, attachments);
    // Bytes under an id given before are never written: let them go now.
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        if (!plan.writes(i))
            attachments[i].second = QByteArray();
    }

    // The file's buffer: the header, the payload's Base64 text, the end. The sealed payload is
    // written at the end of the text's room and encoded in its place once its tag is known.
    const std::string head = headerUpToPayload(createdAt, kdf, salt);
    const qsizetype sealedSize = CryptoService::overhead + plan.size;
    const qsizetype textSize = base64::encodedSize(sealedSize);
    QByteArray file(static_cast<qsizetype>(head.size()) + textSize + static_cast<qsizetype>(fileEnd.size()),
                    Qt::Uninitialized);
    std::memcpy(file.data(), head.data(), head.size());
    char* text = file.data() + head.size();
    char* sealed = text + (textSize - sealedSize);
    char* out = sealed + CryptoService::overhead;
    const char* const plainEnd = sealed + sealedSize;

    CryptoService::Sealer sealer = crypto.sealer(key);
    const auto seal = [&](const char* data, qsizetype size) {
        if (size > plainEnd - out)
            throw std::logic_error("backup payload longer than planned");
        sealer.update(data, size, out);
        out += size;
    };
    const auto written = [&](std::size_t index) {
        QByteArray& bytes = attachments[index].second;
        const qsizetype size = bytes.size();
        bytes = QByteArray();
        if (size >= freedMemoryWorthGivingBack)
            giveBackFreedMemory();
    };
    plan.write(attachments, seal, written);
    if (out != plainEnd)
        throw std::logic_error("backup payload shorter than planned");

    sealer.finish(reinterpret_cast<unsigned char*>(sealed + CryptoService::nonceSize));
    std::memcpy(sealed, sealer.nonce(), CryptoService::nonceSize);
    base64::encodeInPlace(text, sealedSize);
    std::memcpy(text + textSize, fileEnd.data(), fileEnd.size());
    return file;
}

BackupHeader BackupFormat::readHeader(QByteArray file)
{
    std::optional<std::vector<JsonMember>> members;
    try {
        members = JsonScanner::objectMembers(view(file), maxDepth);
    } catch (const JsonSyntaxError&) {
        throw InvalidBackupException(InvalidBackupException::unreadableMessage());
    }
    if (!members)
        throw InvalidBackupException(InvalidBackupException::unreadableMessage());

    const JsonMember* format = findMember(*members, "format");
    if (!format || format->kind != JsonKind::string ||
        format->raw.size() > 6 * formatName.size() + 2 || format->stringValue() != formatName)
        throw InvalidBackupException(InvalidBackupException::notBackupMessage());

    const JsonMember& kdf = requireMember(*members, "kdf", JsonKind::object, "an object");
    if (kdf.raw.size() > maxKdfBytes)
        formatError("kdf", "too large");
    BackupHeader header;
    header.kdf = KdfParams::fromJson(parseSpan(kdf.raw));
    // A file asking for more work than any backup writer uses would hold the app for minutes.
    if (!header.kdf.withinBackupBounds())
        throw InvalidBackupException(InvalidBackupException::unreadableMessage());

    const JsonMember& salt = requireMember(*members, "salt", JsonKind::string, "text");
    header.salt = decodeBase64(salt, "salt", KdfParams::maxSaltLength);
    KdfParams::checkSalt(header.salt);

    const JsonMember& payload = requireMember(*members, "payload", JsonKind::string, "text");
    if (payload.escaped || !file.isDetached()) {
        header.sealedPayload = decodeBase64(payload, "payload", -1);
        return header;
    }
    // Nothing else of the file is needed now: the payload is decoded to the buffer's start (each
    // group is read before its bytes are written) and the rest is given back.
    const std::string_view text = payload.stringBody();
    if (!base64::decodeInto(text, file.data()))
        formatError("payload", "not Base64 text");
    file.truncate(base64::decodedSize(text));
    file.squeeze();
    header.sealedPayload = std::move(file);
    return header;
}

RestoreResult BackupFormat::readPayload(QByteArrayView plaintext)
{
    return readPayloadText({[plaintext] { return view(plaintext); }, [](std::size_t) {}});
}

RestoreResult BackupFormat::readPayload(QByteArray& buffer, qsizetype start)
{
    const auto text = [&buffer, start] {
        return std::string_view(buffer.constData() + start, static_cast<std::size_t>(buffer.size() - start));
    };
    const auto giveBack = [&buffer, start](std::size_t offset) {
        const qsizetype end = start + static_cast<qsizetype>(offset);
        OPENSSL_cleanse(buffer.data() + end, static_cast<std::size_t>(buffer.size() - end));
        buffer.truncate(end);
        buffer.squeeze();
    };
    return readPayloadText({text, giveBack});
}

void BackupFormat::checkAttachmentId(const QString& id)
{
    // The attachment store's own rules: the id becomes a file name.
    try {
        AppPaths::checkAttachmentId(id);
    } catch (const FileSystemException&) {
        // The id stays out of the message: it may be long or hold control characters.
        throw FormatException("attachment id: not usable as a file name");
    }
}

} // namespace quorin
