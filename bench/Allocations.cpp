// SPDX-License-Identifier: MIT
// The benchmark program's own global operator new, which counts every allocation of
// the process. In a file of its own, so that no caller sees the allocator inlined.

#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
telvo::bench::AllocationTally tally;
} // namespace

telvo::bench::AllocationTally telvo::bench::allocationsSoFar() noexcept
{
    return tally;
}

void *operator new(std::size_t size)
{
    ++tally.count;
    tally.bytes += size;
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}
