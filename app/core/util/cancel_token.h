#pragma once

#include <stdexcept>

namespace quorin {

/// A long operation that a person stopped before it changed anything.
class OperationCancelled : public std::runtime_error
{
public:
    OperationCancelled() : std::runtime_error("Cancelled") {}
};

/// Lets a person stop a long operation until it reaches the first step it cannot take back.
/// Used on one thread (the UI thread's event loop); work already handed to a worker runs to its
/// end, and the operation drops what it brings.
class CancelToken
{
public:
    /// Stops the operation unless it has passed its point of no return; whether it stopped.
    bool cancel()
    {
        if (committed_)
            return false;
        cancelled_ = true;
        return true;
    }

    [[nodiscard]] bool cancelled() const { return cancelled_; }

    /// Called by the operation just before its first lasting change: throws OperationCancelled
    /// when it was stopped; from then on cancel() is refused.
    void commit()
    {
        if (cancelled_)
            throw OperationCancelled();
        committed_ = true;
    }

private:
    bool cancelled_ = false;
    bool committed_ = false;
};

} // namespace quorin
