// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace bench {

// Heap allocations this process has made so far: every malloc, calloc, realloc and aligned
// allocation, and so every operator new, which goes through malloc.
uint64_t HeapAllocations();

} // namespace bench
