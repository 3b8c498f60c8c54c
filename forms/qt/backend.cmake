# SPDX-License-Identifier: MIT

# The form library on Qt 6 Widgets, on X11 and Wayland; included where the library is defined.
# Global, for the targets whose descriptions uic builds, wherever they are defined.
find_package(Qt6 REQUIRED COMPONENTS Widgets GLOBAL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb xcb-randr)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
target_sources(forms PRIVATE qt/application.cpp qt/figure_layer.cpp qt/form_window.cpp
    qt/restore_placement.cpp qt/signals.cpp qt/startup_output.cpp qt/x11.cpp)
target_link_libraries(forms PRIVATE Qt6::Widgets PkgConfig::XCB PkgConfig::X11)

# Makes a target's form descriptions (.ui among its sources) into the headers ui_NAME.h that
# build its forms: uic's work here. The headers build Qt's widgets.
function(forms_build_descriptions Target)
    set_target_properties(${Target} PROPERTIES AUTOUIC ON)
    target_link_libraries(${Target} PRIVATE Qt6::Widgets)
endfunction()
