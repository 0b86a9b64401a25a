// The bookmark channel's arguments, through the host's real handler: the input as a bookmark
// text, the input Base64-encoded as one (so that the JSON inside is reached), the input as a
// folder path to bookmark, and as a token to stop. Beyond not crashing:
// - no call ever replies an error; "start" replies null or a map of a decimal token, an absolute
//   path and a boolean "stale", and holds exactly one folder until its "stop";
// - a bookmark that "create" makes decodes to {"v":1,"path","dev","ino"} and starts, not stale;
// - after every input no folder is held any more.

#include "fuzz_support.h"

#include "core/platform/held_folder.h"
#include "core/platform/method_channel.h"
#include "core/platform/platform_exception.h"
#include "core/platform/secure_bookmark.h"
#include "secure_bookmark_handler.h"

#include <QVariantMap>

#include <nlohmann/json.hpp>

#include <cstdint>

namespace {

using namespace quorin;

QVariant call(const QString& method, const char* key, const QVariant& value)
{
    try {
        return fuzz::await(MethodChannel(SecureBookmark::channelName)
                               .invokeMethod(method, QVariantMap{{QString::fromLatin1(key), value}}));
    } catch (const PlatformException&) {
        FUZZ_CHECK(!"the bookmark channel never replies an error");
    }
    return {};
}

/// Starts the bookmark; when it opens, checks the reply and stops it again. The reply's "stale".
std::optional<bool> startAndStop(const QString& bookmark)
{
    const int before = HeldFolders::count();
    const QVariant reply = call(QStringLiteral("start"), "bookmark", bookmark);
    if (reply.isNull()) {
        FUZZ_CHECK(HeldFolders::count() == before);
        return std::nullopt;
    }
    FUZZ_CHECK(reply.typeId() == QMetaType::QVariantMap);
    const QVariantMap map = reply.toMap();
    FUZZ_CHECK(map.size() == 3);
    const QVariant token = map.value(QStringLiteral("token"));
    const QVariant path = map.value(QStringLiteral("path"));
    const QVariant stale = map.value(QStringLiteral("stale"));
    FUZZ_CHECK(token.typeId() == QMetaType::QString && token.toString().toLongLong() > 0);
    FUZZ_CHECK(path.typeId() == QMetaType::QString && path.toString().startsWith(u'/'));
    FUZZ_CHECK(stale.typeId() == QMetaType::Bool);
    FUZZ_CHECK(HeldFolders::count() == before + 1);
    FUZZ_CHECK(HeldFolders::find(token.toString()));
    FUZZ_CHECK(call(QStringLiteral("stop"), "token", token).isNull());
    FUZZ_CHECK(HeldFolders::count() == before);
    return stale.toBool();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quorin::fuzz::ensureApplication();
    quorin::host::SecureBookmarkHandler::install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(bytes);

    startAndStop(text);
    startAndStop(QString::fromLatin1(bytes.toBase64()));

    const QVariant made = call(QStringLiteral("create"), "path", text);
    if (!made.isNull()) {
        FUZZ_CHECK(made.typeId() == QMetaType::QString);
        const QByteArray json = QByteArray::fromBase64(made.toString().toLatin1());
        const auto value = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
        FUZZ_CHECK(value.is_object() && value.size() == 4 && value.value("v", 0) == 1);
        FUZZ_CHECK(value.contains("path") && value["path"].is_string());
        const std::optional<bool> stale = startAndStop(made.toString());
        FUZZ_CHECK(stale.has_value() && !*stale);
    }

    FUZZ_CHECK(call(QStringLiteral("stop"), "token", text).isNull());
    FUZZ_CHECK(HeldFolders::count() == 0);
    return 0;
}
