#pragma once

// QCoro::waitFor never returns when the awaited task fails (its event loop is left running), and it
// needs a default-constructible result. awaitResult runs the event loop until the task is done, then
// returns its result or rethrows its failure.

#include <QCoroTask>

#include <exception>
#include <optional>
#include <utility>

namespace quorin::test {

namespace detail {

template <typename T>
QCoro::Task<> capture(QCoro::Task<T> task, std::optional<T>& value, std::exception_ptr& failure)
{
    try {
        value.emplace(co_await std::move(task));
    } catch (...) {
        failure = std::current_exception();
    }
}

inline QCoro::Task<> capture(QCoro::Task<> task, std::exception_ptr& failure)
{
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
}

} // namespace detail

template <typename T>
T awaitResult(QCoro::Task<T>&& task)
{
    std::optional<T> value;
    std::exception_ptr failure;
    QCoro::waitFor(detail::capture(std::move(task), value, failure));
    if (failure)
        std::rethrow_exception(failure);
    return std::move(*value);
}

inline void awaitResult(QCoro::Task<>&& task)
{
    std::exception_ptr failure;
    QCoro::waitFor(detail::capture(std::move(task), failure));
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace quorin::test
