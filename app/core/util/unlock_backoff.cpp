#include "core/util/unlock_backoff.h"

#include <algorithm>

namespace quorin {

std::optional<std::chrono::seconds> UnlockBackoff::delayFor(int failures)
{
    constexpr int freeAttempts = 4;
    constexpr std::chrono::seconds base{10};
    constexpr std::chrono::seconds cap{300};
    if (failures <= freeAttempts)
        return std::nullopt;
    // The exponent is bounded before shifting, so a huge count cannot overflow.
    const int doublings = std::min(failures - freeAttempts - 1, 10);
    return std::min<std::chrono::seconds>(base * (1LL << doublings), cap);
}

} // namespace quorin
