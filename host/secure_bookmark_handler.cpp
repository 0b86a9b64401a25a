/*
 * Turns a folder into a bookmark text and back into a held descriptor. createBookmark records the
 * canonical path with its device and inode, and decode checks such text strictly. start reopens
 * the folder by path, compares its identity, and publishes the descriptor in HeldFolders under a
 * fresh token, which stop releases. handle dispatches the three methods.
 */
#include "secure_bookmark_handler.h"

#include "core/platform/held_folder.h"
#include "core/platform/secure_bookmark.h"

#include <QFile>
#include <QVariantMap>

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorin::host::SecureBookmarkHandler {

namespace {

/// Tokens of one run: "1", "2", … (the counter moves only when an access is handed out).
std::int64_t nextToken = 0;

// The decoded contents of one bookmark; dev and ino identify the folder as it was when bookmarked.
struct Bookmark
{
    QString path;
    std::uint64_t dev = 0;
    std::uint64_t ino = 0;
};

QVariantMap argumentMap(const QVariant& arguments)
{
    // An argument that is not a map reads as an empty map, so every key lookup fails and the
    // method replies null.
    return arguments.typeId() == QMetaType::QVariantMap ? arguments.toMap() : QVariantMap();
}

std::optional<QString> textArgument(const QVariantMap& map, const char* key)
{
    const QVariant value = map.value(QString::fromLatin1(key));
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

int openFolder(const QString& path)
{
    // O_NOFOLLOW refuses a symbolic link as the last component and O_DIRECTORY refuses anything
    // but a folder; both make open return a negative value.
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

std::optional<Bookmark> decode(const QString& text)
{
    // Strict Base64: a line break or any other character outside the alphabet fails.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (text.isEmpty() || !decoded)
        return std::nullopt;
    // With exceptions off, malformed JSON yields a discarded value, which is not an object and so
    // fails the next check.
    const auto json = nlohmann::json::parse(decoded.decoded.begin(), decoded.decoded.end(), nullptr, false);
    // Exactly four members are allowed: an extra key fails even when the four required ones are
    // present.
    if (!json.is_object() || json.size() != 4)
        return std::nullopt;
    const auto v = json.find("v");
    const auto path = json.find("path");
    const auto dev = json.find("dev");
    const auto ino = json.find("ino");
    if (v == json.end() || !v->is_number_integer() || v->get<std::int64_t>() != 1 || path == json.end()
        || !path->is_string() || dev == json.end() || !dev->is_number_unsigned() || ino == json.end()
        || !ino->is_number_unsigned())
        return std::nullopt;
    Bookmark bookmark{QString::fromStdString(path->get<std::string>()), dev->get<std::uint64_t>(),
                      ino->get<std::uint64_t>()};
    // Only an absolute path without a NUL character is accepted, since the path is handed to open
    // as a C string.
    if (!bookmark.path.startsWith(u'/') || bookmark.path.contains(QChar(0)))
        return std::nullopt;
    return bookmark;
}

QVariant start(const QVariantMap& args)
{
    const auto text = textArgument(args, "bookmark");
    if (!text)
        return {};
    const auto bookmark = decode(*text);
    if (!bookmark)
        return {};
    const int fd = openFolder(bookmark->path);
    if (fd < 0)
        return {};
    auto folder = std::make_shared<const HeldFolder>(fd, bookmark->path);
    struct stat info {};
    if (::fstat(folder->fd(), &info) != 0)
        return {};
    // Stale when the folder now at the path has another device or inode, as after it is removed
    // and recreated; it is still held and returned.
    const bool stale = std::uint64_t(info.st_dev) != bookmark->dev || std::uint64_t(info.st_ino) != bookmark->ino;

    // The counter moves only after every check has passed, so the first token handed out is "1".
    const QString token = QString::number(++nextToken);
    HeldFolders::hold(token, std::move(folder));
    return QVariantMap{{QStringLiteral("token"), token},
                       {QStringLiteral("path"), bookmark->path},
                       {QStringLiteral("stale"), stale}};
}

void stop(const QVariantMap& args)
{
    if (const auto token = textArgument(args, "token"))
        HeldFolders::release(*token); // the descriptor closes once no operation uses it
}

} // namespace

QString createBookmark(const QString& path)
{
    // The canonical path: no links, no "." or "..", so a later open by it needs no link.
    char* resolved = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved)
        return {};
    const QString canonical = QFile::decodeName(resolved);
    std::free(resolved);
    const int fd = openFolder(canonical);
    if (fd < 0)
        return {};
    struct stat info {};
    const bool ok = ::fstat(fd, &info) == 0;
    ::close(fd);
    if (!ok)
        return {};
    nlohmann::ordered_json json;
    json["v"] = 1;
    json["path"] = canonical.toStdString();
    json["dev"] = std::uint64_t(info.st_dev);
    json["ino"] = std::uint64_t(info.st_ino);
    return QString::fromLatin1(QByteArray::fromStdString(json.dump()).toBase64());
}

void handle(const MethodCall& call, MethodResult result)
{
    const QVariantMap args = argumentMap(call.arguments);
    if (call.method == u"create") {
        const auto path = textArgument(args, "path");
        // A missing or empty path skips createBookmark, and any failure replies null rather than
        // an empty text.
        const QString bookmark = path && !path->isEmpty() ? createBookmark(*path) : QString();
        result.success(bookmark.isEmpty() ? QVariant() : QVariant(bookmark));
    } else if (call.method == u"start") {
        result.success(start(args));
    } else if (call.method == u"stop") {
        stop(args);
        result.success();
    } else {
        result.notImplemented();
    }
}

void install()
{
    MethodChannel(SecureBookmark::channelName).setMethodCallHandler(&handle);
}

} // namespace quorin::host::SecureBookmarkHandler
