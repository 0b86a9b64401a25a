#pragma once

// A task started and left running, as a screen starts a dialog: the test acts on the dialog, then
// looks at what the task came back with.
//   auto outcome = test::startTask(host.pickFolder(request));
//   ... click ...
//   ASSERT_TRUE(QmlHarness::waitFor([&] { return outcome->done; }));

#include <QCoroTask>

#include <exception>
#include <memory>
#include <optional>

namespace quorin::test {

/// What a started task came back with.
template <typename T>
struct Outcome
{
    bool done = false;
    std::optional<T> value;
    std::exception_ptr failure;
};

namespace detail {

template <typename T>
QCoro::Task<> record(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> out)
{
    try {
        out->value = co_await std::move(task);
    } catch (...) {
        out->failure = std::current_exception();
    }
    out->done = true;
}

} // namespace detail

/// Starts the task; the outcome fills in when it ends.
template <typename T>
std::shared_ptr<Outcome<T>> startTask(QCoro::Task<T> task)
{
    auto out = std::make_shared<Outcome<T>>();
    detail::record(std::move(task), out);
    return out;
}

} // namespace quorin::test
