# SPDX-License-Identifier: MIT

# What a build in the browser brings besides the backend itself (backend.cmake); included at the
# top, before any target.
# Emscripten's small allocator: the programs allocate little, and the page's start reads, inflates
# and compiles every byte of its WebAssembly (dlmalloc's is 7 KB more of it).
add_link_options(-sMALLOC=emmalloc)
# MPFR on mini-gmp: a fraction of GMP's bytes in the page.
set(TRIANGLE_MPFR_ON_MINI_GMP emscripten)
# GoogleTest, where the build makes it, on one thread: WebAssembly's threads would need the whole
# program built for shared memory.
set(gtest_disable_pthreads ON)
# Under Node a test program reads the machine's own files only with these.
set(TRIANGLE_HOST_FILES_LINK_OPTIONS -sNODERAWFS=1)
# The page.
set(TRIANGLE_PACKAGING packaging/web)
# The page in a real browser.
set(TRIANGLE_TEST_FOLDERS web)
