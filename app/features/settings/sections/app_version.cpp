/*
 * Gives back the version text that the build defines as QUORIN_VERSION.
 */
#include "features/settings/sections/app_version.h"

namespace quorin {

QString appVersion()
{
    return QStringLiteral(QUORIN_VERSION);
}

} // namespace quorin
