# SPDX-License-Identifier: MIT

# Emscripten has no GMP or MPFR of its own: the build makes them once per build folder from
# Debian's sources (scripts/build-wasm-mpfr.sh, run again when it changes), before the first target
# that links them; MPFR::MPFR is what they install.
include(ExternalProject)
set(Prefix ${CMAKE_BINARY_DIR}/wasm-mpfr)
set(Script ${PROJECT_SOURCE_DIR}/scripts/build-wasm-mpfr.sh)
ExternalProject_Add(wasm_mpfr
                    PREFIX ${Prefix}/project
                    SOURCE_DIR ${Prefix}
                    DOWNLOAD_COMMAND ""
                    CONFIGURE_COMMAND ""
                    BUILD_COMMAND ${CMAKE_COMMAND} -E env ${TRIANGLE_EMSCRIPTEN_ENVIRONMENT}
                                  ${Script} ${Prefix}
                    INSTALL_COMMAND ""
                    BUILD_BYPRODUCTS ${Prefix}/lib/libgmp.a ${Prefix}/lib/libmpfr.a)
ExternalProject_Add_StepDependencies(wasm_mpfr build ${Script})

# Generating checks that an imported target's include folder exists; the build fills it.
file(MAKE_DIRECTORY ${Prefix}/include)
add_library(GMP::GMP STATIC IMPORTED)
set_target_properties(GMP::GMP PROPERTIES IMPORTED_LOCATION ${Prefix}/lib/libgmp.a
                                           INTERFACE_INCLUDE_DIRECTORIES ${Prefix}/include)
add_dependencies(GMP::GMP wasm_mpfr)
add_library(MPFR::MPFR STATIC IMPORTED)
set_target_properties(MPFR::MPFR PROPERTIES IMPORTED_LOCATION ${Prefix}/lib/libmpfr.a
                                            INTERFACE_LINK_LIBRARIES GMP::GMP)
add_dependencies(MPFR::MPFR wasm_mpfr)
