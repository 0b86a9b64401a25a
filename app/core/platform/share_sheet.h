#pragma once

// Handing a file to the user when it cannot be saved where they chose. This desktop has no system
// share sheet: the file is shown in the file manager, in the folder that holds it.

#include <QCoroTask>
#include <QString>

namespace quorin {

struct ShareRequest
{
    QString text;
    QString subject;
    /// The file to hand over.
    QString path;
    QString mimeType;
};

class ShareSheet
{
public:
    virtual ~ShareSheet() = default;
    /// True only when something reported that it showed the file; false when nothing did.
    virtual QCoro::Task<bool> share(ShareRequest request) = 0;

    /// The desktop's: opens the file's folder with the default file manager.
    [[nodiscard]] static ShareSheet& platform();
};

} // namespace quorin
