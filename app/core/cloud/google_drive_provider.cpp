/*
 * Implements the backup provider as Drive v3 REST calls made through the authorised client that
 * the strategy hands out; api throws not connected when there is none. list fetches one page of up
 * to 100 entries from the app-data space, newest first, and keeps only names ending in ".quorin".
 * upload posts a multipart/related body carrying metadata and content, and download fetches the
 * media by percent-encoded id. pruneKeepingLatest lists, then deletes from index keep onward. Any
 * non-2xx status becomes a CloudRequestError, while the connection calls pass straight through to
 * the strategy.
 */
#include "core/cloud/google_drive_provider.h"

#include "core/cloud/authorized_client.h"
#include "core/cloud/cloud_exceptions.h"
#include "core/cloud/desktop_google_auth.h"
#include "core/util/one_shot_timer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <openssl/rand.h>

namespace quorin {

namespace {

const QString backupSuffix = QStringLiteral(".quorin");
const QString appDataFolder = QStringLiteral("appDataFolder");

// Any status outside 200–299 fails and shows the status in the text, e.g. "(HTTP 404)".
void requireSuccess(const OutboundResponse& response)
{
    if (!response.succeeded())
        throw CloudRequestError(QStringLiteral("Google Drive request failed (HTTP %1)").arg(response.status));
}

// 18 random bytes become 36 hex digits after "quorin_". A candidate that occurs inside the content
// is drawn again, since a part must never contain its boundary.
QByteArray multipartBoundary(const QByteArray& content)
{
    for (;;) {
        QByteArray random(18, Qt::Uninitialized);
        if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), static_cast<int>(random.size())) != 1)
            throw CloudRequestError(QStringLiteral("No secure random bytes available"));
        const QByteArray boundary = "quorin_" + random.toHex();
        if (!content.contains(boundary))
            return boundary;
    }
}

// fields trims the reply to the members parseFileList reads, plus size.
OutboundRequest listRequest(QUrl url)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("orderBy"), QStringLiteral("modifiedTime desc"));
    query.addQueryItem(QStringLiteral("pageSize"), QStringLiteral("100"));
    query.addQueryItem(QStringLiteral("spaces"), appDataFolder);
    query.addQueryItem(QStringLiteral("fields"), QStringLiteral("files(id,name,modifiedTime,size)"));
    url.setQuery(query);
    return makeOutboundRequest("GET", std::move(url), {{"Accept", "application/json"}});
}

/// The backup files of the first page, in the reply's order (newest first).
QList<CloudFile> parseFileList(const QByteArray& body)
{
    // A reply that is not a JSON object fails. A missing or non-array "files" member yields an
    // empty list.
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        throw CloudRequestError(QStringLiteral("Google Drive sent a file list that could not be read"));
    QList<CloudFile> files;
    for (const QJsonValue& value : document.object().value(QLatin1String("files")).toArray()) {
        const QJsonObject file = value.toObject();
        const QString id = file.value(QLatin1String("id")).toString();
        const QString name = file.value(QLatin1String("name")).toString();
        // Entries without an id, or whose name lacks the suffix (e.g. "notes.txt"), are skipped.
        if (id.isEmpty() || !name.endsWith(backupSuffix))
            continue;
        // An unreadable modified time becomes the current time instead of dropping the file; a
        // valid one is turned into local time.
        const QDateTime modified = QDateTime::fromString(file.value(QLatin1String("modifiedTime")).toString(), Qt::ISODateWithMs);
        files.append(CloudFile{
            .id = id,
            .name = name,
            .modifiedTime = modified.isValid() ? modified.toLocalTime() : QDateTime::currentDateTime(),
        });
    }
    return files;
}

// The body holds a JSON metadata part, which names the file and puts it in the app-data folder,
// then the raw content part, closed by "--boundary--". fields=id keeps the reply to the new id.
OutboundRequest uploadRequest(QUrl url, const QString& name, const QByteArray& bytes)
{
    const QJsonObject metadata{
        {QStringLiteral("name"), name},
        {QStringLiteral("parents"), QJsonArray{appDataFolder}},
    };
    const QByteArray boundary = multipartBoundary(bytes);
    QByteArray body;
    // The 512 extra bytes leave room for the boundaries, part headers and metadata.
    body.reserve(bytes.size() + 512);
    body += "--" + boundary + "\r\nContent-Type: application/json; charset=UTF-8\r\n\r\n";
    body += QJsonDocument(metadata).toJson(QJsonDocument::Compact);
    body += "\r\n--" + boundary + "\r\nContent-Type: application/octet-stream\r\n\r\n";
    body += bytes;
    body += "\r\n--" + boundary + "--\r\n";
    url.setQuery(QStringLiteral("uploadType=multipart&fields=id"));
    return makeOutboundRequest("POST", std::move(url), {{"Content-Type", "multipart/related; boundary=" + boundary}}, std::move(body));
}

} // namespace

GoogleDriveProvider::GoogleDriveProvider(std::shared_ptr<GoogleAuthStrategy> strategy, QUrl apiRoot)
    : strategy_(std::move(strategy))
    , apiRoot_(std::move(apiRoot))
{
    if (!apiRoot_.path().endsWith(QLatin1Char('/')))
        apiRoot_.setPath(apiRoot_.path() + QLatin1Char('/'));
}

std::shared_ptr<GoogleAuthStrategy> GoogleDriveProvider::strategyForPlatform(std::shared_ptr<SecretStore> secrets)
{
    // The null clock makes DesktopGoogleAuth use the system clock. Each strategy gets its own
    // sign-in timer.
    DesktopGoogleAuth::Services services{
        .secrets = std::move(secrets),
        .launcher = &DesktopGoogleAuth::defaultLaunch,
        .clock = nullptr,
        .signInTimer = std::make_shared<QtOneShotTimer>(),
    };
    return std::make_shared<DesktopGoogleAuth>(GoogleDesktopClient::fromBuild(), std::move(services));
}

std::shared_ptr<GoogleDriveProvider> GoogleDriveProvider::forPlatform(std::shared_ptr<SecretStore> secrets)
{
    // A default-built client supplies Google's API root.
    return std::make_shared<GoogleDriveProvider>(strategyForPlatform(std::move(secrets)), GoogleDesktopClient{}.apiRoot);
}

bool GoogleDriveProvider::isConfigured() const
{
    return strategy_->isConfigured();
}

std::optional<QString> GoogleDriveProvider::accountLabel() const
{
    return strategy_->accountLabel();
}

QCoro::Task<bool> GoogleDriveProvider::isConnected()
{
    co_return co_await strategy_->signInSilently();
}

QCoro::Task<bool> GoogleDriveProvider::connect()
{
    co_return co_await strategy_->signInInteractive();
}

QCoro::Task<> GoogleDriveProvider::disconnect()
{
    co_await strategy_->signOut();
}

// Each operation asks anew, so a client that was unbound in between is replaced by a silent
// sign-in, or the operation fails as not connected.
QCoro::Task<std::shared_ptr<AuthorizedClient>> GoogleDriveProvider::api()
{
    std::shared_ptr<AuthorizedClient> client = co_await strategy_->authenticatedClient();
    if (!client)
        throw CloudNotConnectedError();
    co_return client;
}

QUrl GoogleDriveProvider::filesUrl(const QString& path) const
{
    QUrl url = apiRoot_;
    // The path is appended to the root's path, so any query on the root is kept unchanged.
    url.setPath(apiRoot_.path() + path, QUrl::TolerantMode);
    return url;
}

QCoro::Task<QList<CloudFile>> GoogleDriveProvider::list()
{
    const std::shared_ptr<AuthorizedClient> client = co_await api();
    const OutboundResponse response = co_await client->send(listRequest(filesUrl(QStringLiteral("drive/v3/files"))));
    requireSuccess(response);
    co_return parseFileList(response.body);
}

QCoro::Task<> GoogleDriveProvider::upload(QString name, QByteArray bytes)
{
    const std::shared_ptr<AuthorizedClient> client = co_await api();
    const OutboundResponse response = co_await client->send(uploadRequest(filesUrl(QStringLiteral("upload/drive/v3/files")), name, bytes));
    requireSuccess(response);
}

QCoro::Task<QByteArray> GoogleDriveProvider::download(CloudFile file)
{
    const std::shared_ptr<AuthorizedClient> client = co_await api();
    // The id is the drive's, but it goes into a path: encoded, it stays one segment.
    QUrl url = filesUrl(QStringLiteral("drive/v3/files/") + QString::fromLatin1(QUrl::toPercentEncoding(file.id)));
    // alt=media asks for the file's content rather than its metadata.
    url.setQuery(QStringLiteral("alt=media"));
    const OutboundResponse response = co_await client->send(makeOutboundRequest("GET", url));
    requireSuccess(response);
    co_return response.body;
}

// Deletes by position in list order, newest first: keep 3 of 5 deletes the 4th and 5th files, and
// a negative keep deletes them all. Only the first page is ever seen. The first failed delete
// throws and leaves the remaining files in place.
QCoro::Task<> GoogleDriveProvider::pruneKeepingLatest(int keep)
{
    const QList<CloudFile> files = co_await list();
    for (qsizetype i = std::max(keep, 0); i < files.size(); ++i) {
        // Fetched each round, so a client closed mid-prune (e.g. after a revocation) stops the
        // loop as not connected.
        const std::shared_ptr<AuthorizedClient> client = co_await api();
        const QUrl url = filesUrl(QStringLiteral("drive/v3/files/") + QString::fromLatin1(QUrl::toPercentEncoding(files[i].id)));
        const OutboundResponse response = co_await client->send(makeOutboundRequest("DELETE", url));
        requireSuccess(response);
    }
}

} // namespace quorin
