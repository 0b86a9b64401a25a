#pragma once

// A fake Google Drive and OAuth token endpoint on 127.0.0.1 for the cloud backup's tests: a consent
// page that redirects to the app's loopback listener, the token endpoint (code with PKCE, refresh),
// and the drive's appDataFolder files kept in memory, with switches for the failures to try.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

class QTcpSocket;

namespace quorin::test {

class FakeDriveServer : public QObject
{
    Q_OBJECT

public:
    struct File
    {
        QString id;
        QString name;
        QDateTime modified;
        QByteArray content;
    };

    explicit FakeDriveServer(QObject* parent = nullptr);
    ~FakeDriveServer() override;

    [[nodiscard]] bool listen();
    [[nodiscard]] QUrl baseUrl() const;
    [[nodiscard]] QUrl authorizationUrl() const { return baseUrl().resolved(QUrl(QStringLiteral("auth"))); }
    [[nodiscard]] QUrl tokenUrl() const { return baseUrl().resolved(QUrl(QStringLiteral("token"))); }

    /// Files newest first, as the drive lists them.
    [[nodiscard]] QList<File> files() const;
    [[nodiscard]] QStringList fileNames() const;
    /// Adds a file modified at that time.
    void addFile(const QString& name, const QDateTime& modified, const QByteArray& content = "x");

    /// A token pair the server accepts, as a sign-in would have left it.
    void issueTokens(const QString& accessToken, const QString& refreshToken);
    /// Every access token issued so far is refused from now on (401).
    void expireAccessTokens() { accessTokens_.clear(); }

    // Switches for failures.
    /// The next n drive requests answer 500.
    int failNextRequests = 0;
    /// Downloads send half the content and close the connection.
    bool cutDownloads = false;
    /// A refresh answers {"error":"invalid_grant"}.
    bool revokeRefresh = false;
    /// A refresh answer carries a new refresh token.
    bool rotateRefreshToken = false;
    /// The consent page sends the user back with this state instead of the one it was given.
    std::optional<QString> forgedState;
    /// The consent page answers 200 without redirecting (the user never completes it).
    bool consentNeverCompletes = false;

    // What happened.
    int refreshRequests = 0;
    int codeExchanges = 0;
    int uploads = 0;
    QList<QUrlQuery> listQueries;
    QUrlQuery lastAuthorizationQuery;

private:
    struct Request
    {
        QByteArray method;
        QUrl target;
        QHash<QByteArray, QByteArray> headers; ///< lower-case names
        QByteArray body;
    };

    void accept();
    void read(QTcpSocket* socket);
    void handle(QTcpSocket* socket, const Request& request);
    void handleToken(QTcpSocket* socket, const Request& request);
    void handleDrive(QTcpSocket* socket, const Request& request);
    void send(QTcpSocket* socket, int status, const QByteArray& body, const QByteArray& contentType = "application/json",
              const QList<QPair<QByteArray, QByteArray>>& extraHeaders = {});
    QString newAccessToken();

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<File> files_;
    int nextId_ = 1;
    int nextToken_ = 1;
    QSet<QString> accessTokens_;
    QString refreshToken_;
    struct Grant
    {
        QString challenge;
        QString redirectUri;
    };
    QHash<QString, Grant> codes_;
};

} // namespace quorin::test
