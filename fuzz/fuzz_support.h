#pragma once

// Shared pieces of the fuzz targets: one Qt application for the process, a check that stops the
// run with a message (libFuzzer then keeps the input), and a synchronous wait on a task.

#include "core/crypto/kdf_params.h"

#include "support/await_rethrowing.h"

#include <QCoroTask>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace quorin::fuzz {

/// The QCoreApplication every target runs under (event loop, timers, sockets), made once.
void ensureApplication();

[[noreturn]] void fail(const char* file, int line, const char* what);

/// Awaits the task on a nested event loop; its exception is rethrown here.
template <typename T>
T await(QCoro::Task<T>&& task)
{
    return test::awaitRethrowing(std::move(task));
}

/// Argon2id settings a fuzz input may make the reader run per execution. The readers accept up
/// to 1 GiB and 64 passes by design; an input asking for more than this is read up to its header
/// and no further, so that one input stays well under the time limit.
[[nodiscard]] inline bool isCheapKdf(const KdfParams& kdf)
{
    return kdf.memory <= 1024 && kdf.iterations <= 2 && kdf.parallelism <= 2;
}

} // namespace quorin::fuzz

/// Stops the run when a property of the reader does not hold.
#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition))                                                                        \
            ::quorin::fuzz::fail(__FILE__, __LINE__, #condition);                                \
    } while (false)
