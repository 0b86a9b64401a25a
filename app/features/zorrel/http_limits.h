#pragma once

#include <QtGlobal>

namespace quorin {

/// Bounds that keep slow, idle or oversized clients from starving the server's real requests.
struct HttpLimits
{
    /// Longest request target accepted; longer gets 414.
    int maxTargetBytes = 8192;
    /// All header names and values together; more gets 431.
    int maxHeaderBytes = 16384;
    int maxHeaderCount = 64;
    /// Bodies above this are not read: the request reaches the handler marked bodyTooLarge.
    qint64 maxBodyBytes = 65536;
    /// Connections at once; a new one beyond it pushes out an idle or slow one (never one being
    /// answered or with input not read yet), or waits in the listen queue until one can go.
    int maxConnections = 256;
    /// A new connection that has sent nothing yet is not pushed out this soon after it came.
    int newConnectionGraceMs = 100;
    /// A connection with no request under way is closed after this long.
    int idleTimeoutMs = 30000;
    /// A request must arrive whole within this long of its first byte.
    int requestTimeoutMs = 10000;
    /// After an answer that closes the connection, unread input is drained this long before the
    /// socket is dropped, so the client reads the answer instead of a reset.
    int lingerMs = 2000;
    /// While more than this many answer bytes wait to be sent, the next request is not read, so a
    /// client that pipelines requests and never reads the answers cannot make the server buffer
    /// without end.
    qint64 maxPendingOutputBytes = 256 * 1024;
    /// A connection whose answers stay above that bound for this long is closed.
    int outputStallTimeoutMs = 10000;
};

} // namespace quorin
