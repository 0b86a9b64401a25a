/*
 * Runs a loopback HTTP server that stands in for the OAuth consent page, the token endpoint and
 * the Drive file API in tests. Bytes from each connection build up in a buffer per socket and are
 * cut into requests by the header end and Content-Length. Requests go by path: /auth issues a code
 * tied to a PKCE challenge and redirect URI, /token trades codes and refresh tokens, and every
 * other path needs a bearer token the server issued. Files live in files_ and are listed newest
 * first. Members the tests set (consentNeverCompletes, forgedState, revokeRefresh,
 * rotateRefreshToken, failNextRequests, cutDownloads) inject faults, and counters record the
 * calls.
 */
#include "support/fake_drive_server.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

#include <algorithm>

namespace quorin::test {

namespace {

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QUrlQuery formFields(const QByteArray& body)
{
    QUrlQuery query;
    // Form encoding writes spaces as '+', which QUrlQuery keeps as a literal plus, so they are
    // turned into spaces before parsing. A real plus arrives as %2B and survives.
    query.setQuery(QString::fromLatin1(body).replace(QLatin1Char('+'), QLatin1Char(' ')));
    return query;
}

QString field(const QUrlQuery& query, const char* name)
{
    // Fully decoded, so percent escapes are undone. A missing field gives an empty string.
    return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

QByteArray reason(int status)
{
    // Any status not listed here, such as 500, is sent as "Internal Server Error".
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    default: return "Internal Server Error";
    }
}

} // namespace

FakeDriveServer::FakeDriveServer(QObject* parent)
    : QObject(parent)
{
    connect(&server_, &QTcpServer::newConnection, this, &FakeDriveServer::accept);
}

FakeDriveServer::~FakeDriveServer()
{
    // The connections close with the server, after the buffers their handlers use are gone.
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>())
        QObject::disconnect(socket, nullptr, this, nullptr);
}

bool FakeDriveServer::listen()
{
    // Port 0 lets the system choose a free port, which baseUrl reads back.
    return server_.listen(QHostAddress::LocalHost, 0);
}

QUrl FakeDriveServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort()));
}

QList<FakeDriveServer::File> FakeDriveServer::files() const
{
    QList<File> sorted = files_;
    // Newest first. Files with equal times keep the order they were added in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const File& a, const File& b) { return a.modified > b.modified; });
    return sorted;
}

QStringList FakeDriveServer::fileNames() const
{
    QStringList names;
    for (const File& file : files())
        names.append(file.name);
    return names;
}

void FakeDriveServer::addFile(const QString& name, const QDateTime& modified, const QByteArray& content)
{
    // Ids come from the same nextId_ counter that uploads use, so they never collide. Times are
    // stored in UTC so comparisons and listed strings agree.
    files_.append(File{QStringLiteral("file-%1").arg(nextId_++), name, modified.toUTC(), content});
}

void FakeDriveServer::issueTokens(const QString& accessToken, const QString& refreshToken)
{
    accessTokens_.insert(accessToken);
    // Lets a test start already signed in without the consent flow. Access tokens issued earlier
    // stay valid, because the set only grows.
    refreshToken_ = refreshToken;
}

QString FakeDriveServer::newAccessToken()
{
    // nextToken_ numbers codes, access tokens and refresh tokens alike, so every value it gives is
    // distinct.
    const QString token = QStringLiteral("access-%1").arg(nextToken_++);
    accessTokens_.insert(token);
    return token;
}

void FakeDriveServer::accept()
{
    // Drains every pending connection, since one signal can stand for several.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            buffers_.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeDriveServer::read(QTcpSocket* socket)
{
    // A request can arrive over several reads, so bytes build up per socket. The loop also handles
    // several requests that arrive in one read.
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        // The headers are not complete yet, so this waits for more data.
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        Request request;
        request.method = requestLine.value(0);
        // The request line carries only a path and query, so a host is prefixed to let QUrl parse
        // it.
        request.target = QUrl(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(requestLine.value(1)));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // Lines without a name before a colon are skipped. Names are lowercased so that
            // lookups ignore case.
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // With no Content-Length the body is empty. For example, headers ending at 100 with length
        // 20 need 124 buffered bytes before the request is handled.
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        // Removes the consumed bytes so the next pass starts at the following request.
        buffer.remove(0, headerEnd + 4 + length);
        handle(socket, request);
    }
}

void FakeDriveServer::send(QTcpSocket* socket, int status, const QByteArray& body, const QByteArray& contentType,
                           const QList<QPair<QByteArray, QByteArray>>& extraHeaders)
{
    // Every response states its Content-Length, so a client keeping the connection open can find
    // where it ends. A 204 sends "Content-Length: 0".
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    head += "Content-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto& [name, value] : extraHeaders)
        head += name + ": " + value + "\r\n";
    socket->write(head + "\r\n" + body);
}

void FakeDriveServer::handle(QTcpSocket* socket, const Request& request)
{
    const QString path = request.target.path();
    if (path == QLatin1String("/auth")) {
        // The consent page: the user grants access and the browser goes back to the app.
        const QUrlQuery query(request.target);
        // Kept so tests can check the parameters the app sent.
        lastAuthorizationQuery = query;
        // The page answers but never redirects, so the app is left waiting for consent.
        if (consentNeverCompletes) {
            send(socket, 200, "<p>Waiting for consent</p>", "text/html");
            return;
        }
        const QString code = QStringLiteral("code-%1").arg(nextToken_++);
        // The code remembers its challenge and redirect URI so the exchange can check both.
        codes_.insert(code, Grant{field(query, "code_challenge"), field(query, "redirect_uri")});
        QUrl back(field(query, "redirect_uri"));
        QUrlQuery backQuery;
        backQuery.addQueryItem(QStringLiteral("code"), code);
        // forgedState replaces the echoed state, to exercise the app's state check.
        backQuery.addQueryItem(QStringLiteral("state"), forgedState.value_or(field(query, "state")));
        backQuery.addQueryItem(QStringLiteral("scope"), field(query, "scope"));
        back.setQuery(backQuery);
        send(socket, 302, {}, "text/html", {{"Location", back.toEncoded()}});
        return;
    }
    if (path == QLatin1String("/token")) {
        handleToken(socket, request);
        return;
    }
    handleDrive(socket, request);
}

void FakeDriveServer::handleToken(QTcpSocket* socket, const Request& request)
{
    const QUrlQuery form = formFields(request.body);
    const QString grantType = field(form, "grant_type");
    // codeExchanges is counted before any check, so rejected exchanges count as well.
    if (grantType == QLatin1String("authorization_code")) {
        ++codeExchanges;
        const QString code = field(form, "code");
        const auto grant = codes_.constFind(code);
        const QString verifier = field(form, "code_verifier");
        const QString challenge = QString::fromLatin1(
            QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        // The challenge is recomputed as the unpadded base64url SHA-256 of the verifier (the PKCE
        // S256 method). A wrong verifier, an unknown code or a different redirect URI all get
        // invalid_grant.
        if (grant == codes_.constEnd() || grant->challenge != challenge || grant->redirectUri != field(form, "redirect_uri")) {
            send(socket, 400, json({{QStringLiteral("error"), QStringLiteral("invalid_grant")}}));
            return;
        }
        // A code works once, so a second exchange of the same code fails.
        codes_.remove(code);
        // The new refresh token replaces the stored one, so any earlier refresh token is refused
        // from now on.
        refreshToken_ = QStringLiteral("refresh-%1").arg(nextToken_++);
        send(socket, 200, json({
            {QStringLiteral("access_token"), newAccessToken()},
            {QStringLiteral("expires_in"), 3599},
            {QStringLiteral("token_type"), QStringLiteral("Bearer")},
            {QStringLiteral("scope"), QStringLiteral("https://www.googleapis.com/auth/drive.appdata")},
            {QStringLiteral("refresh_token"), refreshToken_},
        }));
        return;
    }
    if (grantType == QLatin1String("refresh_token")) {
        ++refreshRequests;
        // Only the latest refresh token is accepted, and revokeRefresh refuses them all.
        if (revokeRefresh || field(form, "refresh_token") != refreshToken_) {
            send(socket, 400, json({{QStringLiteral("error"), QStringLiteral("invalid_grant")}}));
            return;
        }
        QJsonObject answer{
            {QStringLiteral("access_token"), newAccessToken()},
            {QStringLiteral("expires_in"), 3599},
            {QStringLiteral("token_type"), QStringLiteral("Bearer")},
        };
        // When rotateRefreshToken is set, each refresh also hands out a new refresh token and
        // retires the old one.
        if (rotateRefreshToken) {
            refreshToken_ = QStringLiteral("refresh-%1").arg(nextToken_++);
            answer.insert(QStringLiteral("refresh_token"), refreshToken_);
        }
        send(socket, 200, json(answer));
        return;
    }
    send(socket, 400, json({{QStringLiteral("error"), QStringLiteral("unsupported_grant_type")}}));
}

void FakeDriveServer::handleDrive(QTcpSocket* socket, const Request& request)
{
    const QByteArray authorization = request.headers.value("authorization");
    // The token is checked before failure injection, so an unauthorized request does not use up
    // one of failNextRequests.
    if (!authorization.startsWith("Bearer ") || !accessTokens_.contains(QString::fromLatin1(authorization.mid(7)))) {
        send(socket, 401, json({{QStringLiteral("error"), QStringLiteral("unauthorized")}}));
        return;
    }
    // Each authorized request takes one from the count and gets a 500.
    if (failNextRequests > 0) {
        --failNextRequests;
        send(socket, 500, json({{QStringLiteral("error"), QStringLiteral("backend")}}));
        return;
    }
    const QString path = request.target.path();
    const QUrlQuery query(request.target);
    if (request.method == "GET" && path == QLatin1String("/drive/v3/files")) {
        listQueries.append(query);
        // A missing or non-numeric pageSize gives 0. For example, three files with pageSize 2 list
        // the two newest plus the fixed token "page-2".
        const int pageSize = field(query, "pageSize").toInt();
        QJsonArray list;
        const QList<File> sorted = files();
        for (qsizetype i = 0; i < sorted.size() && i < pageSize; ++i) {
            list.append(QJsonObject{
                {QStringLiteral("id"), sorted[i].id},
                {QStringLiteral("name"), sorted[i].name},
                {QStringLiteral("modifiedTime"), sorted[i].modified.toString(Qt::ISODateWithMs)},
                {QStringLiteral("size"), QString::number(sorted[i].content.size())},
            });
        }
        QJsonObject answer{{QStringLiteral("files"), list}};
        if (sorted.size() > pageSize)
            answer.insert(QStringLiteral("nextPageToken"), QStringLiteral("page-2"));
        send(socket, 200, json(answer));
        return;
    }
    if (request.method == "POST" && path == QLatin1String("/upload/drive/v3/files")) {
        const QByteArray contentType = request.headers.value("content-type");
        // 9 is the length of "boundary=". Parts are delimited by "--" followed by the boundary.
        const QByteArray boundary = "--" + contentType.mid(contentType.indexOf("boundary=") + 9);
        // Part 1: metadata; part 2: the media, up to the closing boundary.
        const qsizetype metaStart = request.body.indexOf("\r\n\r\n") + 4;
        const qsizetype metaEnd = request.body.indexOf("\r\n" + boundary, metaStart);
        const QJsonObject metadata = QJsonDocument::fromJson(request.body.mid(metaStart, metaEnd - metaStart)).object();
        const qsizetype mediaStart = request.body.indexOf("\r\n\r\n", metaEnd) + 4;
        // The closing delimiter is searched from the end. If it is missing, or the parents are
        // anything other than exactly ["appDataFolder"], the upload is refused.
        const qsizetype mediaEnd = request.body.lastIndexOf("\r\n" + boundary + "--");
        if (metadata.value(QStringLiteral("parents")).toArray() != QJsonArray{QStringLiteral("appDataFolder")}
            || mediaEnd < mediaStart) {
            send(socket, 400, json({{QStringLiteral("error"), QStringLiteral("bad upload")}}));
            return;
        }
        ++uploads;
        // Later uploads are newer, also within the same second.
        QDateTime modified = QDateTime::currentDateTimeUtc();
        // Example: an existing file modified at 12:00:00.500 with the clock at 12:00:00.200 gives
        // the new file 12:00:00.501.
        for (const File& file : files_)
            modified = std::max(modified, file.modified.addMSecs(1));
        const QString id = QStringLiteral("file-%1").arg(nextId_++);
        files_.append(File{id, metadata.value(QStringLiteral("name")).toString(), modified,
                           request.body.mid(mediaStart, mediaEnd - mediaStart)});
        send(socket, 200, json({{QStringLiteral("id"), id}}));
        return;
    }
    if (path.startsWith(QLatin1String("/drive/v3/files/"))) {
        // 16 is the length of "/drive/v3/files/".
        const QString id = path.mid(16);
        const auto found = std::find_if(files_.begin(), files_.end(), [&](const File& file) { return file.id == id; });
        if (found == files_.end()) {
            send(socket, 404, json({{QStringLiteral("error"), QStringLiteral("notFound")}}));
            return;
        }
        if (request.method == "DELETE") {
            files_.erase(found);
            send(socket, 204, {});
            return;
        }
        if (request.method == "GET" && field(query, "alt") == QLatin1String("media")) {
            // The response announces the full length but sends only half and then closes, so the
            // client sees a truncated body.
            if (cutDownloads) {
                QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                    + QByteArray::number(found->content.size()) + "\r\n\r\n";
                socket->write(head + found->content.left(found->content.size() / 2));
                socket->disconnectFromHost();
                return;
            }
            send(socket, 200, found->content, "application/octet-stream");
            return;
        }
    }
    // Also reached for an existing file with any other method, or a GET without alt=media.
    send(socket, 404, json({{QStringLiteral("error"), QStringLiteral("notFound")}}));
}

} // namespace quorin::test
