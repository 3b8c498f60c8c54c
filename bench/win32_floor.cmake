# SPDX-License-Identifier: MIT

# The Win32 floor, which the Wine tests drive and ./bench.sh measures Triangle's Windows program
# against: a plain GUI program of the Windows API alone.
add_executable(bench_win32_floor WIN32 ${CMAKE_CURRENT_LIST_DIR}/win32_floor.cpp)
target_compile_definitions(bench_win32_floor PRIVATE UNICODE)
target_link_libraries(bench_win32_floor PRIVATE triangle_warnings)
