# SPDX-License-Identifier: MIT

# GNU MPFR on mini-gmp, made by the build once per build folder from Debian's sources
# (scripts/build-mpfr.sh, run again when it changes), before the first target that links it, with
# the compiler TRIANGLE_MPFR_ON_MINI_GMP names: emscripten for the page, native for the
# differential test of the same library. MPFR::MPFR is what it installs. mini-gmp is a fraction of
# GMP's size, and MPFR rounds correctly on either.
include(ExternalProject)
set(Prefix ${CMAKE_BINARY_DIR}/mpfr-on-mini-gmp)
set(Script ${PROJECT_SOURCE_DIR}/scripts/build-mpfr.sh)
ExternalProject_Add(mpfr_on_mini_gmp
                    PREFIX ${Prefix}/project
                    SOURCE_DIR ${Prefix}
                    DOWNLOAD_COMMAND ""
                    CONFIGURE_COMMAND ""
                    BUILD_COMMAND ${CMAKE_COMMAND} -E env ${TRIANGLE_EMSCRIPTEN_ENVIRONMENT}
                                  ${Script} ${Prefix} ${TRIANGLE_MPFR_ON_MINI_GMP}
                    INSTALL_COMMAND ""
                    BUILD_BYPRODUCTS ${Prefix}/lib/libmpfr.a)
ExternalProject_Add_StepDependencies(mpfr_on_mini_gmp build ${Script})

# Generating checks that an imported target's include folder exists; the build fills it.
file(MAKE_DIRECTORY ${Prefix}/include)
add_library(MPFR::MPFR STATIC IMPORTED)
# Its mpfr.h takes mini-gmp's types where the including code asks for them.
set_target_properties(MPFR::MPFR PROPERTIES IMPORTED_LOCATION ${Prefix}/lib/libmpfr.a
                                            INTERFACE_INCLUDE_DIRECTORIES ${Prefix}/include
                                            INTERFACE_COMPILE_DEFINITIONS MPFR_USE_MINI_GMP=1)
add_dependencies(MPFR::MPFR mpfr_on_mini_gmp)
