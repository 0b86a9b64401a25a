#pragma once

// Waiting for a condition in a GoogleTest program. Qt's QTRY_* macros report a failure to QTest's
// own log and return, which GoogleTest never sees: a timed-out QTRY_COMPARE passes silently (so
// support/no_qtry.h makes them compile errors).

#include "support/no_qtry.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace quorin::test {

namespace detail {

template <typename T>
std::string printed(const T& value)
{
    if constexpr (std::is_same_v<T, QString>)
        return '"' + value.toStdString() + '"';
    else if constexpr (std::is_same_v<T, QStringList>)
        return "{" + value.join(QStringLiteral(", ")).toStdString() + "}";
    else
        return ::testing::PrintToString(value);
}

} // namespace detail

/// Runs the event loop until value() equals expected, for at most timeoutMs; the failure names the
/// last value. Use as ASSERT_TRUE(becomes([&] { return model.count(); }, 4)).
template <typename Value, typename Expected>
[[nodiscard]] ::testing::AssertionResult becomes(Value&& value, const Expected& expected, int timeoutMs = 5000)
{
    if (QTest::qWaitFor([&] { return value() == expected; }, timeoutMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "still " << detail::printed(value()) << " after " << timeoutMs
                                         << " ms, expected " << detail::printed(decltype(value())(expected));
}

} // namespace quorin::test
