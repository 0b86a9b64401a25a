#include "core/platform/wall_clock.h"

namespace quorin {

namespace {

class SystemWallClock final : public WallClock
{
public:
    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace

WallClock& WallClock::system()
{
    // Never destroyed: it may be read until the process ends.
    static SystemWallClock* const clock = new SystemWallClock;
    return *clock;
}

} // namespace quorin
