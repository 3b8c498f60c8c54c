# SPDX-License-Identifier: MIT

# WebAssembly through the machine's Emscripten, whose own toolchain file is found where em-config
# says Emscripten is; Node runs its programs for CTest (that file sets the emulator to
# NODE_JS_EXECUTABLE, the one name the build has for node). GMP and MPFR come from
# cmake/mpfr_on_mini_gmp.cmake.
find_program(NODE_JS_EXECUTABLE NAMES nodejs node REQUIRED)
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE EmscriptenRoot
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# What every Emscripten step needs, given by the build itself (TRIANGLE_EMSCRIPTEN_ENVIRONMENT, for
# `cmake -E env`), so that no caller has to: its system libraries, built on first use into a cache
# in the build folder rather than the read-only one of a system-wide Emscripten; and the folder of
# the acorn module, which its JavaScript optimiser requires and a node that is not the system's own
# does not look in (Debian installs it apart from any node_modules).
if(NOT TRIANGLE_EMSCRIPTEN_CACHE) # the build folder's, also inside try_compile's projects
    set(TRIANGLE_EMSCRIPTEN_CACHE ${CMAKE_BINARY_DIR}/emscripten-cache)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TRIANGLE_EMSCRIPTEN_CACHE)
execute_process(COMMAND ${NODE_JS_EXECUTABLE} -p "require.resolve.paths('acorn').join(':')"
                OUTPUT_VARIABLE NodeModulePaths OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE ":" ";" NodeModulePaths "${NodeModulePaths}")
find_path(TRIANGLE_EMSCRIPTEN_NODE_PATH acorn/package.json
          HINTS ${NodeModulePaths} ${EmscriptenRoot}/node_modules
          PATHS /usr/share/nodejs
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH
          DOC "The folder of the Node modules that Emscripten's JavaScript steps require (acorn)")
if(NOT TRIANGLE_EMSCRIPTEN_NODE_PATH)
    message(FATAL_ERROR "Emscripten's JavaScript optimiser needs the Node module acorn (Debian: "
                        "node-acorn): set TRIANGLE_EMSCRIPTEN_NODE_PATH to the folder holding it.")
endif()
set(TRIANGLE_EMSCRIPTEN_ENVIRONMENT EM_CACHE=${TRIANGLE_EMSCRIPTEN_CACHE} EM_FROZEN_CACHE=
                                    NODE_PATH=${TRIANGLE_EMSCRIPTEN_NODE_PATH})
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${TRIANGLE_EMSCRIPTEN_ENVIRONMENT})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
# Emscripten's toolchain file asks em-config for the cache, whose sysroot it searches.
set(ENV{EM_CACHE} ${TRIANGLE_EMSCRIPTEN_CACHE})

include(${EmscriptenRoot}/cmake/Modules/Platform/Emscripten.cmake)
# Configuring's checks compile without linking: the first program linked builds Emscripten's system
# libraries, which is the build's work, not configuring's.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# The arithmetic's errors are thrown and caught: C++ exceptions on. Memory grows with the window's
# pixels, and each program is one file, its WebAssembly within it.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1")
