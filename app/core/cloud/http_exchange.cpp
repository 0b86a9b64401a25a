/*
 * Runs one request on the caller's QNetworkAccessManager and awaits its end, turning Qt's reply
 * into a status and a body. A time-out, a transport failure, or a body whose size differs from its
 * Content-Length throws CloudRequestError; the text names only the service. Any other reply that
 * carries an HTTP status comes back whatever its code.
 */
#include "core/cloud/http_exchange.h"

#include "core/cloud/cloud_exceptions.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QCoroSignal>

#include <memory>

namespace quorin {

namespace {

/// Failures of the transport itself (connection refused, closed early, TLS): whatever status line
/// came before them, the reply is not whole.
bool isTransportError(QNetworkReply::NetworkError error)
{
    // Relies on the order of Qt's enumeration: connection-level errors come before the proxy
    // errors, so this range covers only them.
    return error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
}

} // namespace

OutboundRequest makeOutboundRequest(QByteArray method, QUrl url, QList<QPair<QByteArray, QByteArray>> headers, QByteArray body)
{
    OutboundRequest request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.headers = std::move(headers);
    request.body = std::move(body);
    return request;
}

QCoro::Task<OutboundResponse> sendHttp(QNetworkAccessManager& network, OutboundRequest request,
                                   std::chrono::milliseconds timeout, QString service)
{
    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    // Qt aborts the request when no data moves for this long, and the reply then ends with
    // OperationCanceledError.
    networkRequest.setTransferTimeout(static_cast<int>(timeout.count()));
    // Redirects would carry the bearer token elsewhere; the drive and token endpoints never send one.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    // The buffer is given to the reply as a child, so it lives as long as the upload needs it and
    // is deleted with the reply. release gives up ownership only after the parent is set.
    auto body = std::make_unique<QBuffer>();
    body->setData(request.body);
    body->open(QIODevice::ReadOnly);
    QNetworkReply* reply = network.sendCustomRequest(networkRequest, request.method, body.get());
    body->setParent(reply);
    body.release();
    // deleteLater rather than delete, since the reply may still be inside its own signal. The
    // guard frees it on every exit, throws included.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });

    // A reply that has already finished never emits finished again, so awaiting it would never
    // resume.
    if (!reply->isFinished())
        co_await qCoro(reply, &QNetworkReply::finished);

    const QNetworkReply::NetworkError error = reply->error();
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        throw CloudRequestError(QStringLiteral("%1 did not answer in time").arg(service));
    // An HTTP error such as 404 also sets error(), but it has a status attribute, so it passes
    // through as a response.
    if (isTransportError(error) || (error != QNetworkReply::NoError && !statusAttribute.isValid()))
        throw CloudRequestError(QStringLiteral("%1 could not be reached (the connection failed)").arg(service));

    OutboundResponse response;
    response.status = statusAttribute.toInt();
    response.body = reply->readAll();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // Checked only when the header is present; replies without Content-Length pass unchecked.
    if (length.isValid() && length.toLongLong() != response.body.size())
        throw CloudRequestError(QStringLiteral("%1 sent an incomplete reply").arg(service));
    co_return response;
}

} // namespace quorin
