#include "core/cloud/google_desktop_client.h"

// The build passes the desktop client as the CMake cache variables QUORIN_GDRIVE_CLIENT_ID and
// QUORIN_GDRIVE_CLIENT_SECRET (empty by default), defined for this file only.
#ifndef QUORIN_GDRIVE_CLIENT_ID
#define QUORIN_GDRIVE_CLIENT_ID ""
#endif
#ifndef QUORIN_GDRIVE_CLIENT_SECRET
#define QUORIN_GDRIVE_CLIENT_SECRET ""
#endif

namespace quorin {

GoogleDesktopClient GoogleDesktopClient::fromBuild()
{
    GoogleDesktopClient client;
    client.clientId = QString::fromUtf8(QUORIN_GDRIVE_CLIENT_ID);
    client.clientSecret = QString::fromUtf8(QUORIN_GDRIVE_CLIENT_SECRET);
    return client;
}

} // namespace quorin
