# SPDX-License-Identifier: MIT

# What a build on the Win32 API brings besides the backend itself (backend.cmake); included at the
# top, before any target.
# The Windows program's packages.
set(TRIANGLE_PACKAGING packaging/windows)
# The bare Win32 window that the Wine tests drive and the benchmark measures the program against.
set(TRIANGLE_TEST_SUPPORT ${PROJECT_SOURCE_DIR}/bench/win32_floor.cmake)
# The backend's rules, and the program under Wine, driven by the harness of a Linux build.
set(TRIANGLE_TEST_FOLDERS win32 wine/windows)
