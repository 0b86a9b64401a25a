#include "openmp_thread_limit.h"

#include <cstdlib>

#include <unistd.h>

namespace quorin::host {

void limitOpenMpThreads(char* argv[])
{
    if (std::getenv("OMP_THREAD_LIMIT"))
        return;
    if (::setenv("OMP_THREAD_LIMIT", "1", 0) != 0)
        return;
    ::execv("/proc/self/exe", argv);
    // Still here: the restart failed; recognition works, only slower.
}

} // namespace quorin::host
