#pragma once

// One HTTP request over QNetworkAccessManager, awaited. A reply with an HTTP status comes back
// whatever the status; a broken connection, a time-out or a body shorter than its Content-Length
// fails with CloudRequestError, whose text names the service but never the address.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>
#include <QCoroTask>

#include <chrono>

class QNetworkAccessManager;

namespace quorin {

struct OutboundRequest
{
    QByteArray method;
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

struct OutboundResponse
{
    int status = 0;
    QByteArray body;

    [[nodiscard]] bool succeeded() const { return status >= 200 && status < 300; }
};

/// Built outside coroutines: GCC 12 miscompiles aggregate temporaries with array initialisers in them.
OutboundRequest makeOutboundRequest(QByteArray method, QUrl url, QList<QPair<QByteArray, QByteArray>> headers = {},
                            QByteArray body = {});

/// service names the peer in failure texts ("Google Drive", "Google sign-in").
QCoro::Task<OutboundResponse> sendHttp(QNetworkAccessManager& network, OutboundRequest request,
                                   std::chrono::milliseconds timeout, QString service);

} // namespace quorin
