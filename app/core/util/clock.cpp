/*
 * Provides the process's one steady clock, a function-local static built on first use and shared
 * by every caller.
 */
#include "core/util/clock.h"

namespace quorin {

namespace {

class SteadyClock final : public Clock
{
public:
    [[nodiscard]] Instant now() const override { return std::chrono::steady_clock::now(); }
};

} // namespace

const Clock& Clock::steady()
{
    static const SteadyClock clock;
    return clock;
}

} // namespace quorin
