/*
 * A single main is shared by the benchmark programs. A program registers its optional steps
 * through a namespace-scope RegisterMainSteps, and main runs them around QCoreApplication and
 * Google Benchmark.
 */
#include "bench_main.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace quorin::bench {

namespace {

// A function-local static, so a registration in another file's static initialiser finds it built
// whatever the initialisation order; a later registration replaces an earlier one.
MainSteps& registered()
{
    static MainSteps steps;
    return steps;
}

} // namespace

RegisterMainSteps::RegisterMainSteps(MainSteps steps)
{
    registered() = steps;
}

} // namespace quorin::bench

int main(int argc, char** argv)
{
    const quorin::bench::MainSteps& steps = quorin::bench::registered();
    if (steps.beforeApplication) {
        if (const std::optional<int> code = steps.beforeApplication(argc, argv))
            return *code;
    }
    QCoreApplication app(argc, argv);
    if (steps.setUp && !steps.setUp())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (steps.tearDown)
        steps.tearDown();
    return 0;
}
