// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
// Preloaded (LD_PRELOAD) into the benchmarks' child processes that count
// allocations: every malloc, calloc and realloc of the process is counted and
// passed on to the C library's allocator. Aligned allocations, which neither
// the library nor Qt make while a registry is built, are not counted.
#include <atomic>
#include <cstddef>

extern "C" {

void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);

namespace
{
std::atomic<unsigned long> allocations{0};
}

__attribute__((visibility("default"))) void *malloc(std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

__attribute__((visibility("default"))) void *calloc(std::size_t count, std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

__attribute__((visibility("default"))) void *realloc(void *pointer, std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

// What the child reads, found with dlsym.
__attribute__((visibility("default"))) unsigned long orvane_bench_allocations()
{
    return allocations.load(std::memory_order_relaxed);
}

} // extern "C"
