# SPDX-License-Identifier: MIT

# The form library on Qt 6 Widgets, on X11 and Wayland; included where the library is defined.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
target_sources(forms PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/application.cpp
    ${CMAKE_CURRENT_LIST_DIR}/application_title.cpp
    ${CMAKE_CURRENT_LIST_DIR}/blocked_close.cpp
    ${CMAKE_CURRENT_LIST_DIR}/description_properties.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop_identity.cpp
    ${CMAKE_CURRENT_LIST_DIR}/end_request.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exposed_areas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_layer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame_extents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/label_control.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lost_display.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lost_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/restore_placement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/room_to_run.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scale_factor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sent_configure.cpp
    ${CMAKE_CURRENT_LIST_DIR}/standard_descriptors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup_output.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toolkit_colors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x11.cpp)
target_include_directories(forms PUBLIC ${CMAKE_CURRENT_LIST_DIR})
set_target_properties(forms PROPERTIES AUTOMOC ON)
target_link_libraries(forms PUBLIC Qt6::Widgets PRIVATE PkgConfig::XCB PkgConfig::X11)

# The program's menu entry, to which the application ties its windows, and the entry's icon
# built in. rcc's first format stores no file times, so the build does not depend on when the
# icons were checked out.
target_compile_definitions(forms PRIVATE FORMS_DESKTOP_FILE_NAME="${TRIANGLE_APP_ID}")
set(Icons "")
foreach(Size IN LISTS TRIANGLE_ICON_SIZES)
    string(APPEND Icons "<file alias=\"${Size}.png\">"
                        "${PROJECT_SOURCE_DIR}/packaging/icons/triangle-${Size}.png</file>")
endforeach()
file(CONFIGURE OUTPUT desktop_icon.qrc
     CONTENT "<RCC><qresource prefix=\"/icon\">${Icons}</qresource></RCC>\n")
qt_add_resources(DesktopIcon ${CMAKE_CURRENT_BINARY_DIR}/desktop_icon.qrc
                 OPTIONS --format-version 1)
target_sources(forms PRIVATE ${DesktopIcon})

# Makes a target's form descriptions (.ui among its sources) into the headers ui_NAME.h that
# build its forms: uic's work here.
function(forms_build_descriptions Target)
    set_target_properties(${Target} PROPERTIES AUTOUIC ON)
endfunction()
