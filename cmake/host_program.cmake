# SPDX-License-Identifier: MIT

# A program of these sources that a cross build's tests run on the build machine: the host build,
# these sources configured as the release preset in host/ of the build folder, makes only it, at
# every build, so that it follows the sources. A cross build's tests include this; the host build,
# native, never does, so it makes no host build of its own.
include(ExternalProject)

# Makes TARGET of the host build, at PATH in it, into the target host_TARGET, and sets VARIABLE to
# its file.
function(triangle_host_program Target Path Variable)
    set(Binary ${CMAKE_BINARY_DIR}/host)
    ExternalProject_Add(host_${Target}
                        PREFIX ${Binary}/project
                        SOURCE_DIR ${PROJECT_SOURCE_DIR}
                        BINARY_DIR ${Binary}
                        CONFIGURE_COMMAND ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR>
                                          --preset release
                        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${Target}
                        BUILD_ALWAYS ON
                        BUILD_BYPRODUCTS ${Binary}/${Path}
                        INSTALL_COMMAND "")
    set(${Variable} ${Binary}/${Path} PARENT_SCOPE)
endfunction()
