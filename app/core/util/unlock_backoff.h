#pragma once

#include <chrono>
#include <optional>

namespace quorin {

/// How long a run of failed unlocks makes the next attempt wait.
class UnlockBackoff
{
public:
    /// None for up to four failures; from the fifth on 10 s, doubling per failure, at most 300 s.
    [[nodiscard]] static std::optional<std::chrono::seconds> delayFor(int failures);
};

} // namespace quorin
