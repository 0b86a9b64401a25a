/*
 * Serves the one HTTP request a browser makes when a sign-in redirects back to the app. The
 * constructor wires the server's newConnection to accept, which buffers each socket's bytes in
 * pending_ until read sees a complete header. read answers every request with a page, and for a
 * GET of "/" it asks the judge and calls finish. waitForRedirect stores the judge, arms the shared
 * OneShotTimer and suspends until finish emits finished, whether finish came from read, the timer
 * or stop. finish runs once, closes the server, aborts sockets still pending and leaves result_
 * for the waiting coroutine.
 */
#include "core/cloud/loopback_redirect_listener.h"

#include "core/util/one_shot_timer.h"

#include <QCoroSignal>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace quorin {

namespace {

// The redirect is one short GET; anything longer is not the browser coming back.
constexpr qsizetype maxRequestBytes = 16 * 1024;

// Wraps message in a minimal HTML page; the text goes in through arg as it is, and read passes
// only its fixed sentences.
QByteArray page(const QString& message)
{
    return QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><title>Quorin</title></head>"
                          "<body style=\"font-family:sans-serif;margin:3em\"><h1>Quorin</h1><p>%1</p></body></html>")
        .arg(message)
        .toUtf8();
}

} // namespace

LoopbackRedirectListener::LoopbackRedirectListener(OneShotTimer& timer, QObject* parent)
    : QObject(parent)
    , timer_(timer)
{
    connect(&server_, &QTcpServer::newConnection, this, &LoopbackRedirectListener::accept);
}

LoopbackRedirectListener::~LoopbackRedirectListener()
{
    // Cancelling here keeps the shared timer from firing for a listener that is gone; the QPointer
    // captured in waitForRedirect covers the same case.
    timer_.cancel();
    // The connections close with the server, after the table their handlers use is gone.
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>())
        QObject::disconnect(socket, nullptr, this, nullptr);
}

bool LoopbackRedirectListener::listen()
{
    // Port 0 makes the system choose a free port, and binding only the loopback address keeps
    // other machines from connecting.
    return server_.listen(QHostAddress::LocalHost, 0);
}

QString LoopbackRedirectListener::redirectUri() const
{
    // serverPort reports the port actually bound, so this is only meaningful after listen()
    // returned true.
    return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort());
}

QCoro::Task<std::optional<QUrlQuery>> LoopbackRedirectListener::waitForRedirect(std::chrono::milliseconds limit, Judge judge)
{
    // The judge is stored even when the listener has already finished; in that case the coroutine
    // returns the stored result at once without suspending.
    judge_ = std::move(judge);
    if (!done_) {
        // The callback holds only a QPointer, so a timeout that fires after the listener was
        // deleted does nothing.
        QPointer<LoopbackRedirectListener> self(this);
        timer_.start(limit, [self] {
            if (self)
                self->finish(std::nullopt);
        });
        // finish sets result_ before it emits, so the value returned below is the one that ended
        // this wait.
        co_await qCoro(this, &LoopbackRedirectListener::finished);
    }
    co_return result_;
}

void LoopbackRedirectListener::stop()
{
    // Ends with no result; a call after the listener has already finished is ignored by finish's
    // done_ check.
    finish(std::nullopt);
}

void LoopbackRedirectListener::accept()
{
    // Takes every queued connection in one pass; connections that arrive after finish are aborted
    // and freed instead of being tracked.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        if (done_) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // An empty buffer per socket; read appends to it until a blank line ends the header.
        pending_.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        // A socket the browser closes is dropped from pending_ here, so finish never aborts a
        // socket that is already scheduled for deletion.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            pending_.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackRedirectListener::read(QTcpSocket* socket)
{
    // Sockets already answered or dropped are no longer in pending_, so a late readyRead for them
    // does nothing.
    auto found = pending_.find(socket);
    if (found == pending_.end())
        return;
    found->append(socket->readAll());
    // Once more than 16 KiB has arrived without a complete header, the connection is cut off with
    // no answer.
    if (found->size() > maxRequestBytes) {
        pending_.erase(found);
        socket->abort();
        return;
    }
    // The request body is never needed; only the "\r\n\r\n" that ends the header is awaited.
    const qsizetype headerEnd = found->indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    // Only the request line is used; for example "GET /?code=abc&state=xyz HTTP/1.1" splits into
    // three parts.
    const QByteArray requestLine = found->left(found->indexOf("\r\n"));
    pending_.erase(found);

    const QList<QByteArray> parts = requestLine.split(' ');
    const QUrl target = parts.size() == 3 && parts[1].startsWith('/')
        ? QUrl(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(parts[1]))
        : QUrl();
    // A request after finish, a method other than GET, or another path (a browser's
    // "/favicon.ico", say) gets 404 and leaves the wait untouched.
    if (done_ || parts[0] != "GET" || !target.isValid() || target.path() != QLatin1String("/")) {
        answer(socket, "404 Not Found", page(QStringLiteral("Not found.")));
        return;
    }
    const QUrlQuery query(target);
    // With no judge set, every redirect counts as refused.
    const bool accepted = judge_ && judge_(query);
    answer(socket, "200 OK",
           page(accepted ? QStringLiteral("Sign-in finished. You can close this window and return to Quorin.")
                         : QStringLiteral("Sign-in did not complete. You can close this window and try again in Quorin.")));
    // The socket was removed from pending_ above, so the aborts in finish do not cut off this
    // answer.
    finish(accepted ? std::optional<QUrlQuery>(query) : std::nullopt);
}

void LoopbackRedirectListener::answer(QTcpSocket* socket, QByteArray status, QByteArray body)
{
    // The exact Content-Length and "Connection: close" let the browser know the page is complete.
    QByteArray reply = "HTTP/1.1 " + status + "\r\n"
        "Content-Type: text/html; charset=utf-8\r\n"
        "Content-Length: " + QByteArray::number(body.size()) + "\r\n"
        "Cache-Control: no-store\r\n"
        "Content-Security-Policy: default-src 'none'; style-src 'unsafe-inline'\r\n"
        "Referrer-Policy: no-referrer\r\n"
        "Connection: close\r\n\r\n" + body;
    // The page outlives the listener: the sign-in may end (and the listener go) before it is sent.
    QObject::disconnect(socket, nullptr, this, nullptr);
    // With no parent, the socket survives the server's destruction; from here on it deletes itself
    // when it disconnects.
    socket->setParent(nullptr);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The socket is the timer's context, so the abort is dropped if the socket is deleted first;
    // otherwise a browser that never closes the connection is cut off after 10 seconds.
    QTimer::singleShot(std::chrono::seconds(10), socket, &QTcpSocket::abort);
    socket->write(reply);
    // disconnectFromHost closes only after the queued reply has been written.
    socket->disconnectFromHost();
}

void LoopbackRedirectListener::finish(std::optional<QUrlQuery> result)
{
    // read, the timer and stop can each reach this point; only the first caller's result is kept.
    if (done_)
        return;
    done_ = true;
    result_ = std::move(result);
    timer_.cancel();
    // Closing stops new connections; any already queued are aborted by accept, because done_ is
    // now set.
    server_.close();
    // Connections that never sent a request (a browser's speculative ones) end here.
    const auto sockets = pending_.keys();
    // The keys are copied and the hash is cleared before the aborts, because an abort can emit
    // disconnected, whose handler removes entries from pending_.
    pending_.clear();
    for (QTcpSocket* socket : sockets)
        socket->abort();
    // Emitted last, so the woken coroutine finds done_ and result_ already set.
    emit finished();
}

} // namespace quorin
