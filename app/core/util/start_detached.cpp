#include "core/util/start_detached.h"

namespace quorin {

namespace {

QCoro::Task<> caught(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
    }
}

} // namespace

void startDetached(QCoro::Task<> task)
{
    // The returned task is dropped; the coroutine frame lives on until the task ends.
    (void)caught(std::move(task));
}

} // namespace quorin
