#include "fuzz_support.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace quorin::fuzz {

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "quorin-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    // Worker threads stay for the whole run: a pool thread that expires leaves glib's per-thread
    // event-loop context behind (2 KiB, no frame of ours), which stopped long runs as a leak.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
}

void fail(const char* file, int line, const char* what)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

} // namespace quorin::fuzz
