#pragma once

// The one main of every benchmark program: a QCoreApplication (timers, QCoro tasks and the
// thread pool need it), then Google Benchmark. A program that needs more registers its steps.

#include <optional>

namespace quorin::bench {

/// Steps a program adds to the shared main; each may be left out.
struct MainSteps
{
    /// Before the application exists; a value ends the program with that exit code (child
    /// processes a benchmark starts, a restart in another environment).
    std::optional<int> (*beforeApplication)(int argc, char** argv) = nullptr;
    /// Once the application exists, before the first benchmark; false ends the program with 1.
    bool (*setUp)() = nullptr;
    /// After the last benchmark (summaries of the figures).
    void (*tearDown)() = nullptr;
};

/// Registers the program's steps; define one at namespace scope:
/// `const quorin::bench::RegisterMainSteps steps({.setUp = &prepare});`
struct RegisterMainSteps
{
    explicit RegisterMainSteps(MainSteps steps);
};

} // namespace quorin::bench
