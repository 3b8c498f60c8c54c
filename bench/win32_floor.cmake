# SPDX-License-Identifier: MIT

# The Win32 floor, which the Wine tests drive and ./bench.sh measures Triangle's Windows program
# against: a plain GUI program of the Windows API alone.
add_executable(bench_win32_floor WIN32 ${CMAKE_CURRENT_LIST_DIR}/win32_floor.cpp)
target_compile_definitions(bench_win32_floor PRIVATE UNICODE)
target_link_libraries(bench_win32_floor PRIVATE triangle_warnings)

# What ./bench.sh measures under Wine, a name and a program on each line: the floor, and Triangle
# once this build has it.
set(Measured "win32_floor $<TARGET_FILE:bench_win32_floor>\n")
if(TARGET triangle)
    string(APPEND Measured "triangle $<TARGET_FILE:triangle>\n")
endif()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/bench/wine_programs CONTENT "${Measured}")
