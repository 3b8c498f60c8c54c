# SPDX-License-Identifier: MIT

# Emscripten has no GMP or MPFR of its own: they are built once per build folder from Debian's
# sources (scripts/build-wasm-mpfr.sh), and found there as the target's libraries.
set(TRIANGLE_WASM_MPFR_PREFIX ${CMAKE_BINARY_DIR}/wasm-mpfr)
message(STATUS "GMP and MPFR for WebAssembly: ${TRIANGLE_WASM_MPFR_PREFIX}")
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-wasm-mpfr.sh ${TRIANGLE_WASM_MPFR_PREFIX}
                COMMAND_ERROR_IS_FATAL ANY)
# A change of the script (its flags) builds them again at the next build.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/scripts/build-wasm-mpfr.sh)
list(APPEND CMAKE_FIND_ROOT_PATH ${TRIANGLE_WASM_MPFR_PREFIX})
