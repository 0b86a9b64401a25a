#pragma once

// QCoro 0.8's waitFor never returns when the awaited task fails: the failure is lost inside its
// helper coroutine and the nested loop is never quit. This waits on a wrapper that catches the
// failure instead, and rethrows it once the loop is done.

#include <QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>

namespace quorin::test {

namespace detail {

template <typename T>
QCoro::Task<std::optional<T>> catching(QCoro::Task<T> task, std::exception_ptr& failure)
{
    try {
        co_return co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return std::nullopt;
}

inline QCoro::Task<bool> catching(QCoro::Task<void> task, std::exception_ptr& failure)
{
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return true;
}

} // namespace detail

/// Runs the event loop until the task is done; returns its result or rethrows its failure.
template <typename T>
T awaitRethrowing(QCoro::Task<T>&& task)
{
    std::exception_ptr failure;
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor(detail::catching(std::move(task), failure));
        if (failure)
            std::rethrow_exception(failure);
    } else {
        std::optional<T> result = QCoro::waitFor(detail::catching(std::move(task), failure));
        if (failure)
            std::rethrow_exception(failure);
        return std::move(*result);
    }
}

} // namespace quorin::test
