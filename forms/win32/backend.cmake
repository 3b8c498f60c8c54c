# SPDX-License-Identifier: MIT

# The form library on the Win32 API, built with MinGW-w64; included where the library is defined.
target_sources(forms PRIVATE win32/application.cpp win32/application_title.cpp
    win32/client_pixels.cpp win32/form_window.cpp win32/system_colors.cpp win32/wide_text.cpp)
# The system's wide functions, and its headers without the macros min and max.
target_compile_definitions(forms PRIVATE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
target_link_libraries(forms PRIVATE user32 gdi32)

find_program(XSLTPROC xsltproc REQUIRED)

# Makes a target's form descriptions (.ui among its sources) into the headers ui_NAME.h that
# build its forms: description.xsl's work here, run by xsltproc.
function(forms_build_descriptions Target)
    set(Stylesheet ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/description.xsl)
    get_target_property(Sources ${Target} SOURCES)
    get_target_property(SourceDir ${Target} SOURCE_DIR)
    get_target_property(BinaryDir ${Target} BINARY_DIR)
    foreach(Source IN LISTS Sources)
        if(NOT Source MATCHES "\\.ui$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH Source BASE_DIRECTORY ${SourceDir})
        cmake_path(GET Source STEM Name)
        set(Header ${BinaryDir}/ui_${Name}.h)
        add_custom_command(OUTPUT ${Header}
                           COMMAND ${XSLTPROC} --output ${Header} ${Stylesheet}
                                   ${Source}
                           DEPENDS ${Source} ${Stylesheet}
                           COMMENT "Making ${Name} into ui_${Name}.h" VERBATIM)
        target_sources(${Target} PRIVATE ${Header})
    endforeach()
    target_include_directories(${Target} PRIVATE ${BinaryDir})
endfunction()
