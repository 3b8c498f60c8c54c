# SPDX-License-Identifier: MIT

# Drives real programs on a real X server, for the end-to-end tests and the benchmarks alike: the
# process with its memory, the server with its window manager, the connection, the windows as the
# window manager sees them, input through XTest and the screen read back. Its folder keeps its
# headers off the unit tests' include path, where MinGW's <process.h> would find ours.
find_package(X11 REQUIRED)
if(NOT TARGET X11::Xtst OR NOT TARGET X11::Xfixes OR NOT TARGET X11::Xrandr)
    message(FATAL_ERROR "The X11 driver needs XTest, XFIXES and RandR "
                        "(libxtst-dev, libxfixes-dev, libxrandr-dev).")
endif()
set(Folder ${CMAKE_CURRENT_LIST_DIR}/x11)
add_library(x11_driver STATIC ${Folder}/desktop.cpp ${Folder}/input.cpp ${Folder}/monitors.cpp
                              ${Folder}/process.cpp ${Folder}/screen.cpp ${Folder}/wait.cpp
                              ${Folder}/x_connection.cpp ${Folder}/x_server.cpp)
target_include_directories(x11_driver PUBLIC ${Folder})
target_link_libraries(x11_driver PUBLIC memory_surfaces X11::X11 X11::Xtst X11::Xfixes
                                 PRIVATE X11::Xrandr triangle_warnings)
