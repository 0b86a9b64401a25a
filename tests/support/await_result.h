#pragma once

// awaitResult is test::await under its earlier name (some tests still call it by that name).

#include "support/test_support.h"

namespace quorin::test {

template <typename T>
T awaitResult(QCoro::Task<T>&& task)
{
    return awaitRethrowing(std::move(task));
}

} // namespace quorin::test
