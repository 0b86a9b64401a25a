#include "features/attachments/size_label.h"

#include <algorithm>

namespace quorin {

QString sizeLabel(qint64 bytes)
{
    constexpr qint64 mebibyte = 1024 * 1024;
    if (bytes >= mebibyte)
        return QString::number(double(bytes) / double(mebibyte), 'f', 1) + QStringLiteral("MB");
    // Integer rounding, halves away from zero (sizes are never negative); a file with anything in
    // it never reads as empty.
    const qint64 kilobytes = bytes > 0 ? std::max<qint64>(1, (bytes + 512) / 1024) : 0;
    return QString::number(kilobytes) + QStringLiteral("KB");
}

} // namespace quorin
