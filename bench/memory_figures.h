#pragma once

// The process's resident memory, for benchmarks that report a peak: statusMiB("VmRSS") now,
// statusMiB("VmHWM") the peak since the last resetPeak().

#include <QCoreApplication>
#include <QFile>

#include <malloc.h>

namespace quorin::bench {

inline double statusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

/// Returns freed memory to the system and restarts the peak from what is held now.
inline void resetPeak()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

} // namespace quorin::bench
