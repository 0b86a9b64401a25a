#pragma once

// Runs blocking work (file I/O, parsing) on the thread pool and awaits it from a coroutine on the
// UI thread. The work's exception, of whatever type, reaches the awaiting coroutine unchanged.

#include <QCoroFuture>
#include <QCoroTask>
#include <QtConcurrent>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace quorin {

namespace detail {

template <typename T>
struct BackgroundOutcome
{
    std::optional<T> value;
    std::exception_ptr error;
};

template <>
struct BackgroundOutcome<void>
{
    std::exception_ptr error;
};

template <typename F>
auto startInBackground(F work)
{
    using T = std::invoke_result_t<F>;
    return QtConcurrent::run([work = std::move(work)]() mutable {
        BackgroundOutcome<T> outcome;
        try {
            if constexpr (std::is_void_v<T>)
                work();
            else
                outcome.value.emplace(work());
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    });
}

template <typename T>
QCoro::Task<T> awaitOutcome(QFuture<BackgroundOutcome<T>> future)
{
    auto outcome = co_await future;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*outcome.value);
}

} // namespace detail

// Callers: GCC 12 destroys a lambda written inside a co_await expression twice, so name it first:
//   auto work = [copies] { ... };
//   co_await runInBackground(std::move(work));
template <typename F>
QCoro::Task<std::invoke_result_t<F>> runInBackground(F work)
{
    return detail::awaitOutcome<std::invoke_result_t<F>>(
        detail::startInBackground(std::move(work)));
}

} // namespace quorin
