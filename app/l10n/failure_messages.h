#pragma once

// The words a screen shows for a failure: one sentence in the active language, then the detail
// behind it (the path, the system's reason, the limit or line), never a type's name. Every flow
// that reports a failure goes through here, so one failure reads the same wherever it surfaces.

#include <QString>

#include <exception>

namespace quorin {

class FailureMessages
{
public:
    [[nodiscard]] static QString describe(const std::exception& failure);
    /// The same for a captured failure; one that is no std::exception gets a general text.
    [[nodiscard]] static QString describe(const std::exception_ptr& failure);
    /// The detail alone, for a sentence that already says what failed: what the keychain said for
    /// a keychain failure, describe() for any other.
    [[nodiscard]] static QString detail(const std::exception_ptr& failure);
    /// The words for an errno value: in the active language where known ("the disk is full"),
    /// else the system's own text ("Invalid cross-device link").
    [[nodiscard]] static QString osError(int error);
};

} // namespace quorin
