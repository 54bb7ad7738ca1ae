#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made through operator new on the calling thread so far. The benchmark
// program replaces the global operator new to count them; worker threads (clip synthesis)
// count apart and do not disturb a frame's figure.
std::uint64_t allocationsOnThisThread();

// While one lives, every allocation on its thread calls allocationWatched() (a place for a
// gdb breakpoint: `break bench::allocationWatched`) and, with BRASOVA_ALLOCATION_STACKS set in
// the environment, prints its stack to stderr: how an allocating frame is tracked down.
class AllocationWatch {
public:
    AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;
    ~AllocationWatch();
};

void allocationWatched();

}  // namespace bench
