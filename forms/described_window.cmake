# SPDX-License-Identifier: MIT

# For the backends whose toolkit builds no windows from form descriptions; included where the
# form library is defined.
find_program(XSLTPROC xsltproc REQUIRED)
target_sources(forms PRIVATE ${CMAKE_CURRENT_LIST_DIR}/described_form_window.cpp)

# Makes a target's form descriptions (.ui among its sources) into the headers ui_NAME.h that
# fill a TDescribedWindow: described_window.xsl's work, run by xsltproc.
function(forms_build_descriptions Target)
    set(Stylesheet ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/described_window.xsl)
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
