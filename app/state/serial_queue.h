#pragma once

#include <QFuture>
#include <QPromise>
#include <QCoroFuture>
#include <QCoroTask>

#include <memory>
#include <utility>

namespace quorin {

/// Runs asynchronous actions strictly one after another, in the order run() was called: a chain of
/// futures whose tail completes when the last queued action has finished. An action's failure
/// reaches only its own caller; the next action starts all the same. Used on one thread.
class SerialQueue
{
public:
    SerialQueue() : tail_(QtFuture::makeReadyFuture()) {}
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    /// Queues action (a callable returning QCoro::Task<T>) behind every action queued so far and
    /// gives its outcome. The action is copied and only called once its turn has come.
    template <typename F>
    auto run(F action) -> decltype(action())
    {
        QFuture<void> predecessor = tail_;
        auto completer = std::make_shared<QPromise<void>>();
        completer->start();
        tail_ = completer->future();
        ++pending_;
        return runAfter(std::move(predecessor), Completion{completer, &pending_}, std::move(action));
    }

    /// Actions queued or running.
    [[nodiscard]] int pending() const { return pending_; }

private:
    // Completes the link of the chain when dropped: after success, failure, or a task never run.
    struct Completion
    {
        std::shared_ptr<QPromise<void>> completer;
        int* pending;
        Completion(std::shared_ptr<QPromise<void>> c, int* p) : completer(std::move(c)), pending(p) {}
        Completion(Completion&& other) noexcept
            : completer(std::move(other.completer)), pending(std::exchange(other.pending, nullptr))
        {
        }
        Completion(const Completion&) = delete;
        ~Completion()
        {
            if (completer) {
                completer->finish();
                --*pending;
            }
        }
    };

    template <typename F>
    static auto runAfter(QFuture<void> predecessor, Completion completion, F action) -> decltype(action())
    {
        Completion done = std::move(completion);
        co_await predecessor;
        co_return co_await action();
    }

    QFuture<void> tail_;
    int pending_ = 0;
};

} // namespace quorin
