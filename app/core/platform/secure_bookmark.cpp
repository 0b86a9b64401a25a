/*
 * Wraps three calls on the SecureBookmark channel. call turns a platform error or a missing
 * handler into none. create and start pass that on as none, just as they do a null reply. A reply
 * of the wrong shape throws through wrongShape instead. stop ignores the reply entirely.
 */
#include "core/platform/secure_bookmark.h"

#include "core/platform/method_channel.h"
#include "core/platform/platform_exception.h"

#include <QVariantMap>

#include <stdexcept>

namespace quorin {

namespace {

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

QVariantMap argument(const char* key, const QString& value)
{
    QVariantMap map;
    map.insert(QString::fromLatin1(key), value);
    return map;
}

/// The reply, or none for a platform failure or a missing handler.
QCoro::Task<std::optional<QVariant>> call(QString method, QVariantMap arguments)
{
    try {
        // Only these two exception types are absorbed; any other exception propagates to the
        // caller.
        co_return co_await MethodChannel(SecureBookmark::channelName)
            .invokeMethod(std::move(method), QVariant(std::move(arguments)));
    } catch (const PlatformException&) {
    } catch (const MissingPluginException&) {
    }
    co_return std::nullopt;
}

[[noreturn]] void wrongShape(const QString& method)
{
    throw std::runtime_error(
        QStringLiteral("Unexpected reply to \"%1\" on %2").arg(method, SecureBookmark::channelName).toStdString());
}

} // namespace

QCoro::Task<std::optional<QString>> SecureBookmark::create(QString path)
{
    const auto reply = co_await call(QString::fromLatin1("create"), argument("path", path));
    if (!reply || reply->isNull())
        co_return std::nullopt;
    if (!isText(*reply))
        wrongShape(QString::fromLatin1("create"));
    co_return reply->toString();
}

QCoro::Task<std::optional<BookmarkScope>> SecureBookmark::start(QString bookmark)
{
    const auto reply = co_await call(QString::fromLatin1("start"), argument("bookmark", bookmark));
    if (!reply || reply->isNull())
        co_return std::nullopt;
    // start expects a map holding text token and path, plus an optional stale entry that may be
    // null or a bool.
    if (reply->typeId() != QMetaType::QVariantMap)
        wrongShape(QString::fromLatin1("start"));
    const QVariantMap map = reply->toMap();
    const QVariant token = map.value(QString::fromLatin1("token"));
    const QVariant path = map.value(QString::fromLatin1("path"));
    const auto stale = map.constFind(QString::fromLatin1("stale"));
    // For example, {token: "t", path: "/p", stale: "yes"} is rejected, while a missing or null
    // stale is accepted.
    if (!isText(token) || !isText(path)
        || (stale != map.cend() && !stale->isNull() && stale->typeId() != QMetaType::Bool))
        wrongShape(QString::fromLatin1("start"));
    // A stale bookmark is used as it is: the host reports staleness, nothing here renews it.
    co_return BookmarkScope{token.toString(), path.toString()};
}

QCoro::Task<void> SecureBookmark::stop(QString token)
{
    // A platform error or a missing handler is absorbed by call, so stop does not report either.
    co_await call(QString::fromLatin1("stop"), argument("token", token));
}

} // namespace quorin
