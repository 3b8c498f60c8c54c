# SPDX-License-Identifier: MIT

# The form library on Qt 6 Widgets, on X11 and Wayland; included where the library is defined.
# Global, for the targets whose descriptions uic builds, wherever they are defined.
find_package(Qt6 REQUIRED COMPONENTS Widgets GLOBAL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb xcb-randr)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# The toolkit's adapter.
target_sources(forms PRIVATE qt/application.cpp qt/application_title.cpp qt/desktop_identity.cpp
    qt/end_request.cpp qt/figure_layer.cpp qt/form_window.cpp qt/restore_placement.cpp
    qt/screen_checks.cpp qt/startup_output.cpp)
# Beneath the toolkit: the X server, on the toolkit's connection, and the process itself.
target_sources(forms PRIVATE x11/connection.cpp x11/foreign_events.cpp x11/frame_extents.cpp
    x11/icon.cpp x11/lost_display.cpp x11/rows.cpp x11/screen_problem.cpp)
target_sources(forms PRIVATE process/out_of_memory.cpp process/start_checks.cpp)
target_link_libraries(forms PRIVATE Qt6::Widgets PkgConfig::XCB PkgConfig::X11)

# Makes a target's form descriptions (.ui among its sources) into the headers ui_NAME.h that
# build its forms: uic's work here. The headers build Qt's widgets.
function(forms_build_descriptions Target)
    set_target_properties(${Target} PROPERTIES AUTOUIC ON)
    target_link_libraries(${Target} PRIVATE Qt6::Widgets)
endfunction()
