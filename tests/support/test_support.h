#pragma once

// Small helpers shared by the test programs.

#include <QByteArray>
#include <QString>
#include <QCoroTask>

#include "support/await_rethrowing.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace quorin::test {

/// Runs the event loop until the task is done and returns its result (rethrows its failure).
template <typename T>
T await(QCoro::Task<T>&& task)
{
    return awaitRethrowing(std::move(task));
}

/// Sets the process's local time zone (TZ) for the lifetime of the object, and restores it after.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            previous_ = old;
        setZone(zone);
    }
    ~ScopedTimeZone()
    {
        if (previous_)
            setZone(previous_->c_str());
        else {
            unsetenv("TZ");
            tzset();
        }
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    static void setZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    std::optional<std::string> previous_;
};

/// The python interpreter that has Debian's python3 modules (dbusmock, cryptography).
inline QString systemPython()
{
    const QByteArray configured = qgetenv("QUORIN_TEST_PYTHON");
    return configured.isEmpty() ? QStringLiteral("/usr/bin/python3") : QString::fromUtf8(configured);
}

} // namespace quorin::test
