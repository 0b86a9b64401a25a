#include "features/attachments/size_label.h"

namespace quorin {

QString sizeLabel(qint64 bytes)
{
    constexpr qint64 mebibyte = 1024 * 1024;
    if (bytes >= mebibyte)
        return QString::number(double(bytes) / double(mebibyte), 'f', 1) + QStringLiteral("MB");
    // Integer rounding, halves away from zero (sizes are never negative).
    const qint64 kilobytes = (bytes + 512) / 1024;
    return QString::number(kilobytes) + QStringLiteral("KB");
}

} // namespace quorin
