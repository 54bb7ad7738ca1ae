#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made through operator new on the calling thread so far. The benchmark
// program replaces the global operator new to count them; worker threads (clip synthesis)
// count apart and do not disturb a frame's figure.
std::uint64_t allocationsOnThisThread();

}  // namespace bench
