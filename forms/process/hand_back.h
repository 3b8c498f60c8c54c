// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>

// Memory pages the process holds and seldom or never needs again, given back to the system.
namespace forms {

// Gives the memory pages that lie wholly within Data, constant data of the program's file, back to
// the system, which maps them again from the file's pages in its cache when they are read again:
// for what is needed only now and then. (Asked to page them out, it would drop them from the cache
// too, and read in far more than a piece as each comes back.)
void HandBackPages(std::span<const uint32_t> Data);

// Lets go of the code the process has run so far, once its window shows its first frame: the
// start's code, run once, does not stay the process's own; what runs again maps in again.
void HandBackStartCode();

} // namespace forms
