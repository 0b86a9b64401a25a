#pragma once

#include <QCoroTask>

namespace quorin {

/// Starts the task without waiting for it. Its failure is caught and dropped: a step started this
/// way reports its outcome through its own state (a property, a snack bar), never by throwing.
void startDetached(QCoro::Task<> task);

} // namespace quorin
