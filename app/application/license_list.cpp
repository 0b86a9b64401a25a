/*
 * Exposes LicenseRegistry::collect to QML, turning each entry into a map with package and text
 * keys, and reads the files again at each call.
 */
#include "application/license_list.h"

#include "application/license_registry.h"

#include <QVariantMap>

namespace quorin {

QVariantList LicenseList::collect() const
{
    QVariantList list;
    for (const LicenseEntry& entry : LicenseRegistry::collect())
        list.append(QVariantMap{{QStringLiteral("package"), entry.package}, {QStringLiteral("text"), entry.text}});
    return list;
}

} // namespace quorin
