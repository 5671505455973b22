// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace telvo::bench {

/// Heap allocations made by the process so far through operator new, and the bytes they asked for.
/// The benchmarks run on one thread, so plain counters do; an atomic would add its own cost to every call timed.
struct AllocationTally {
    std::size_t count = 0;
    std::size_t bytes = 0;
};

[[nodiscard]] AllocationTally allocationsSoFar() noexcept;

} // namespace telvo::bench
