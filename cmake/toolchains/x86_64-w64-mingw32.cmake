# SPDX-License-Identifier: MIT

# Windows x64 through Debian's MinGW-w64 (POSIX threads), which has the x87 unit's long double.
# Programs are linked statically and run under Wine (run-under-wine.sh), in a prefix of the
# build's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix) # GoogleTest's own build enables C
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
# The target's root is where the compiler finds the system's libraries: its lib/ holds kernel32's.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libkernel32.a
                OUTPUT_VARIABLE Kernel32 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT IS_ABSOLUTE "${Kernel32}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} finds no libkernel32.a: no MinGW-w64 sysroot.")
endif()
cmake_path(GET Kernel32 PARENT_PATH Root)
cmake_path(GET Root PARENT_PATH Root)
cmake_path(NORMAL_PATH Root)
set(CMAKE_FIND_ROOT_PATH ${Root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# A release is a single file to hand out, without the symbols, which only a debugger reads.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT -s)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${CMAKE_BINARY_DIR}/wine)
