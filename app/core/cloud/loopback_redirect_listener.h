#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrlQuery>
#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class QTcpSocket;

namespace quorin {

class OneShotTimer;

/// Receives the sign-in's redirect from the browser: listens on 127.0.0.1 only, on a port the
/// system picks, answers the first request for the redirect path with a short page and stops
/// listening. Requests for other paths get 404 and change nothing.
class LoopbackRedirectListener : public QObject
{
    Q_OBJECT

public:
    /// judge tells, from the redirect's query, whether the sign-in may go on; it picks the page.
    using Judge = std::function<bool(const QUrlQuery&)>;

    explicit LoopbackRedirectListener(OneShotTimer& timer, QObject* parent = nullptr);
    ~LoopbackRedirectListener() override;

    /// Starts listening; false when no port could be bound.
    [[nodiscard]] bool listen();
    /// "http://127.0.0.1:<port>/"
    [[nodiscard]] QString redirectUri() const;
    [[nodiscard]] bool isListening() const { return server_.isListening(); }

    /// The query of the redirect the judge accepted, or none when the judge refused it, the time
    /// limit passed or stop() was called. Listening ends in every case.
    QCoro::Task<std::optional<QUrlQuery>> waitForRedirect(std::chrono::milliseconds limit, Judge judge);
    /// Ends a wait (none) and listening.
    void stop();

signals:
    void finished();

private:
    void accept();
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, QByteArray status, QByteArray page);
    void finish(std::optional<QUrlQuery> result);

    OneShotTimer& timer_;
    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> pending_;
    Judge judge_;
    std::optional<QUrlQuery> result_;
    bool done_ = false;
};

} // namespace quorin
