# SPDX-License-Identifier: MIT

# WebAssembly through Debian's Emscripten, whose programs Node runs for CTest (its toolchain file
# sets that emulator). Its system libraries are built into EM_CACHE, which the web preset puts in
# the build folder. GMP and MPFR come from cmake/wasm_mpfr.cmake.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# The arithmetic's errors are thrown and caught: C++ exceptions on. Memory grows with the window's
# pixels, and each program is one file, its WebAssembly within it.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1")
