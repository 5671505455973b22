// SPDX-License-Identifier: MIT
// The benchmark program's own global operator new, which counts every allocation of
// the process and the bytes the heap holds. In a file of its own, so that no caller
// sees the allocator inlined.

#include "bench/Allocations.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
telvo::bench::AllocationTally tally;
} // namespace

telvo::bench::AllocationTally telvo::bench::allocationsSoFar() noexcept
{
    return tally;
}

void telvo::bench::resetPeak() noexcept
{
    tally.peak = tally.live;
}

void *operator new(std::size_t size)
{
    ++tally.count;
    tally.bytes += size;
    if (void *memory = std::malloc(size == 0 ? 1 : size)) {
        tally.live += malloc_usable_size(memory);
        tally.peak = std::max(tally.peak, tally.live);
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    if (memory != nullptr)
        tally.live -= malloc_usable_size(memory);
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    operator delete(memory);
}
