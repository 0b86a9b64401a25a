#include "app_entry.h"

namespace quorin {

QUrl appRootUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Quorin/Main.qml"));
}

} // namespace quorin
