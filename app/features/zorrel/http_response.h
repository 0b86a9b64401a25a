#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace quorin {

/// The answer a handler builds; the server adds Content-Length and Connection when it sends it.
struct HttpResponse
{
    int status = 200;
    /// Sent in this order.
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    /// Replaces the value of a header of that name (case-insensitive) or appends the header.
    void setHeader(const QByteArray& name, const QByteArray& value)
    {
        for (auto& entry : headers) {
            if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
                entry.second = value;
                return;
            }
        }
        headers.append({name, value});
    }
};

} // namespace quorin
