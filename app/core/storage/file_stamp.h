#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace quorin {

/// Tells one version of a file from another without reading it all: its identity (device and
/// inode), size, modification and change times, and its first bytes. A durable save puts a new
/// file in the old one's place, and a sealed file begins with a fresh random nonce and its tag, so
/// every save changes the stamp, even one that keeps the size within the same clock tick.
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    /// The first bytes, as many as were asked for (fewer in a shorter file).
    QByteArray head;

    bool operator==(const FileStamp&) const = default;
};

} // namespace quorin
