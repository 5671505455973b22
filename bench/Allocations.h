// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace telvo::bench {

/// Heap allocations made by the process so far through operator new, and the bytes they asked for; the bytes
/// the heap holds for them now (as malloc counts them, freed ones taken off) and the most it has held since
/// the last resetPeak.
/// The benchmarks run on one thread, so plain counters do; an atomic would add its own cost to every call timed.
struct AllocationTally {
    std::size_t count = 0;
    std::size_t bytes = 0;
    std::size_t live = 0;
    std::size_t peak = 0;
};

[[nodiscard]] AllocationTally allocationsSoFar() noexcept;

/// Starts the peak again from what the heap holds now.
void resetPeak() noexcept;

} // namespace telvo::bench
