#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;
thread_local int watches = 0;
thread_local bool reporting = false;  // the report itself may allocate

void count() {
    ++allocations;
    if (watches == 0 || reporting) return;
    reporting = true;
    bench::allocationWatched();
    reporting = false;
}

void* allocate(std::size_t size) {
    count();
    // malloc(0) may give nullptr; operator new must not.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    count();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace bench {

std::uint64_t allocationsOnThisThread() {
    return allocations;
}

AllocationWatch::AllocationWatch() {
    ++watches;
}

AllocationWatch::~AllocationWatch() {
    --watches;
}

__attribute__((noinline)) void allocationWatched() {
    static const bool printStacks = std::getenv("BRASOVA_ALLOCATION_STACKS") != nullptr;
    if (!printStacks) return;
    constexpr int kDepth = 24;
    void* frames[kDepth];
    const int depth = backtrace(frames, kDepth);
    // Straight to the descriptor: symbolising through malloc here would count itself.
    static constexpr char kRule[] = "-- allocation\n";
    (void)!write(STDERR_FILENO, kRule, sizeof kRule - 1);
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
}

}  // namespace bench

// The array and nothrow forms of the standard library call these. Every form of delete
// frees with free(), which suits both.
void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
