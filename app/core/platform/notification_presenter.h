#pragma once

// Shows a reminder to the user as a desktop notification.

#include <QString>

namespace quorin {

struct ReminderNotice
{
    /// The reminder's own id (of its memo and slot).
    int notificationId = 0;
    QString memoId;
    QString title;
    QString body;
};

class NotificationPresenter
{
public:
    virtual ~NotificationPresenter() = default;

    /// Shows the notice without waiting for the desktop; a failure to show it is not reported.
    virtual void present(const ReminderNotice& notice) = 0;
};

} // namespace quorin
