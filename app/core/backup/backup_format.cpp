#include "core/backup/backup_format.h"

#include "core/backup/base64.h"
#include "core/backup/invalid_backup_exception.h"
#include "core/backup/json_scanner.h"
#include "core/storage/app_paths.h"
#include "core/storage/file_system_exception.h"
#include "data/models/json_fields.h"
#include "data/models/time_text.h"
#include "data/models/vault_text_writer.h"

#include <QHash>

#include <openssl/crypto.h>

#include <string>
#include <string_view>

namespace quorin {

namespace {

constexpr std::string_view formatName = "quorin-backup";
/// The "kdf" object holds three numbers and a short name; a larger one is not a backup's.
constexpr std::size_t maxKdfBytes = 4096;

std::string_view view(QByteArrayView bytes)
{
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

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

AttachmentBytes readAttachments(const JsonMember& member)
{
    if (member.kind != JsonKind::object)
        formatError("attachments", "expected an object");
    const auto entries = JsonScanner::objectMembers(member.raw, BackupFormat::maxDepth);

    AttachmentBytes attachments;
    QHash<QString, std::size_t> positions;
    for (const JsonMember& entry : *entries) {
        if (entry.oversizedKey)
            formatError("attachments", "attachment id too long");
        const QString id = json::toQString(entry.key);
        BackupFormat::checkAttachmentId(id);
        if (entry.kind != JsonKind::string)
            formatError("attachments", "expected Base64 text for " + entry.key);
        QByteArray bytes = decodeBase64(entry, "attachments", -1);
        // A repeated id keeps its first place and its last value, as a JSON object reads.
        if (const auto it = positions.constFind(id); it != positions.cend()) {
            attachments[*it].second = std::move(bytes);
        } else {
            positions.insert(id, attachments.size());
            attachments.emplace_back(id, std::move(bytes));
        }
    }
    return attachments;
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

} // namespace

QByteArray BackupFormat::writeHeader(const QDateTime& createdAt, const KdfParams& kdf,
                                     const QByteArray& salt, const QByteArray& sealedPayload)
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

    static constexpr std::string_view payloadKey = ",\"payload\":\"";
    QByteArray file;
    file.reserve(static_cast<qsizetype>(head.size() + payloadKey.size()) +
                 base64::encodedSize(sealedPayload.size()) + 2);
    file.append(head.data(), static_cast<qsizetype>(head.size()));
    file.append(payloadKey.data(), static_cast<qsizetype>(payloadKey.size()));
    base64::append(file, sealedPayload);
    file.append("\"}");
    return file;
}

BackupHeader BackupFormat::readHeader(QByteArrayView file)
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
    header.sealedPayload = decodeBase64(payload, "payload", -1);
    return header;
}

QByteArray BackupFormat::writePayload(const Vault& vault, const AttachmentBytes& attachments)
{
    std::string vaultText = vault.toJsonText();

    QHash<QString, bool> written;
    std::vector<std::pair<std::string, const QByteArray*>> unique;
    unique.reserve(attachments.size());
    qsizetype size = 32 + static_cast<qsizetype>(vaultText.size());
    for (const auto& [id, bytes] : attachments) {
        if (written.contains(id))
            continue;
        written.insert(id, true);
        std::string key;
        json::appendQuoted(key, id);
        size += static_cast<qsizetype>(key.size()) + 4 + base64::encodedSize(bytes.size());
        unique.emplace_back(std::move(key), &bytes);
    }

    QByteArray plaintext;
    plaintext.reserve(size);
    plaintext.append("{\"vault\":");
    plaintext.append(vaultText.data(), static_cast<qsizetype>(vaultText.size()));
    plaintext.append(",\"attachments\":{");
    bool first = true;
    for (const auto& [key, bytes] : unique) {
        if (!first)
            plaintext.append(',');
        first = false;
        plaintext.append(key.data(), static_cast<qsizetype>(key.size()));
        plaintext.append(":\"");
        base64::append(plaintext, *bytes);
        plaintext.append('"');
    }
    plaintext.append("}}");
    OPENSSL_cleanse(vaultText.data(), vaultText.size());
    return plaintext;
}

RestoreResult BackupFormat::readPayload(QByteArrayView plaintext)
{
    std::optional<std::vector<JsonMember>> members;
    try {
        members = JsonScanner::objectMembers(view(plaintext), maxDepth);
    } catch (const JsonSyntaxError& error) {
        throw FormatException(std::string("backup payload: ") + error.what());
    }
    if (!members)
        throw FormatException("backup payload: expected an object");

    const JsonMember* attachmentsMember = findMember(*members, "attachments");
    RestoreResult result;
    if (!isAbsent(attachmentsMember))
        result.attachments = readAttachments(*attachmentsMember);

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
    return result;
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
