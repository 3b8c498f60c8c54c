# SPDX-License-Identifier: MIT

# The form library on the Win32 API, built with MinGW-w64; included where the library is defined.
target_sources(forms PRIVATE win32/application.cpp win32/application_title.cpp
    win32/client_pixels.cpp win32/form_window.cpp win32/system_colors.cpp win32/wide_text.cpp)
# The system's wide functions, and its headers without the macros min and max.
target_compile_definitions(forms PRIVATE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
target_link_libraries(forms PRIVATE user32 gdi32)

include(described_window.cmake)
