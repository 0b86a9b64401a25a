#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

#include <optional>

namespace quorin {

/// One parsed HTTP request as the server hands it to its handler.
struct HttpRequest
{
    /// "GET", "POST", … as sent.
    QByteArray method;
    /// The request target exactly as sent ("/zorrel?x=1").
    QByteArray target;
    /// Header names lower-cased, values without surrounding blanks, in the order sent.
    QList<QPair<QByteArray, QByteArray>> headers;
    /// The body, at most the server's body limit; empty when there was none or it was too large.
    QByteArray body;
    /// The body was over the limit (by Content-Length or while chunked) and was not read.
    bool bodyTooLarge = false;

    /// The target without its query part.
    [[nodiscard]] QByteArray path() const
    {
        const qsizetype query = target.indexOf('?');
        return query < 0 ? target : target.left(query);
    }

    /// The first value of the header (name in lower case), or none.
    [[nodiscard]] std::optional<QByteArray> header(QByteArrayView name) const
    {
        for (const auto& [key, value] : headers)
            if (key == name)
                return value;
        return std::nullopt;
    }

    [[nodiscard]] int headerCount(QByteArrayView name) const
    {
        int count = 0;
        for (const auto& entry : headers)
            count += entry.first == name ? 1 : 0;
        return count;
    }
};

} // namespace quorin
