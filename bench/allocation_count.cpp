// SPDX-License-Identifier: MIT

// Replaces the C library's allocator entry points, as glibc allows a program to, with ones that
// count each call and hand it on to glibc's own allocator.
#include "allocation_count.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t Size);
void* __libc_calloc(size_t Count, size_t Size);
void* __libc_realloc(void* Block, size_t Size);
void* __libc_memalign(size_t Alignment, size_t Size);
void __libc_free(void* Block);
}

namespace {
std::atomic<uint64_t> Allocations{0};

void Count() {
    Allocations.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

uint64_t bench::HeapAllocations() {
    return Allocations.load(std::memory_order_relaxed);
}

extern "C" {

void* malloc(size_t Size) {
    Count();
    return __libc_malloc(Size);
}

void* calloc(size_t Count_, size_t Size) {
    Count();
    return __libc_calloc(Count_, Size);
}

void* realloc(void* Block, size_t Size) {
    Count();
    return __libc_realloc(Block, Size);
}

void* memalign(size_t Alignment, size_t Size) {
    Count();
    return __libc_memalign(Alignment, Size);
}

void* aligned_alloc(size_t Alignment, size_t Size) {
    return memalign(Alignment, Size);
}

int posix_memalign(void** Block, size_t Alignment, size_t Size) {
    if (Alignment < sizeof(void*) || (Alignment & (Alignment - 1)) != 0)
        return EINVAL;
    void* const Allocated = memalign(Alignment, Size);
    if (!Allocated && Size != 0)
        return ENOMEM;
    *Block = Allocated;
    return 0;
}

void free(void* Block) {
    __libc_free(Block);
}
}
