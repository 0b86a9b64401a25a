#include "fuzz_support.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <openssl/crypto.h>

#include <cstdlib>

namespace quorin::fuzz {

namespace {

// Each worker that touched OpenSSL holds its per-thread error state until it ends; once OpenSSL's
// own exit handler has run, a worker still alive leaves that state unreachable, which the leak
// check at exit reports. The workers are joined before that handler.
void joinWorkers()
{
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    // OpenSSL first, so its exit handler runs after ours (exit handlers run last-registered first).
    OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
    static int argc = 1;
    static char name[] = "quorin-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    // Worker threads stay for the whole run: a pool thread that expires leaves glib's per-thread
    // event-loop context behind (2 KiB, no frame of ours), which stopped long runs as a leak.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    std::atexit(joinWorkers);
}

void fail(const char* file, int line, const char* what)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

} // namespace quorin::fuzz
