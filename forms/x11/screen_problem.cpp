// SPDX-License-Identifier: MIT

#include "screen_problem.h"

#include "connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#include <cstdlib>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace forms {

namespace {

// Whether the server says, through RandR, that no monitor shows the screen: every output switched
// off. A server without RandR 1.5 says nothing of it, and its screen is taken as shown.
bool ShownOnNoMonitor(xcb_connection_t* Connection, xcb_window_t Root) {
    const xcb_query_extension_reply_t* const RandR =
        xcb_get_extension_data(Connection, &xcb_randr_id);
    if (!RandR || !RandR->present)
        return false;
    // Both asked at once, the monitors' answer read only where the version has them; an older
    // server answers that request with an error, which is dropped with it.
    const auto VersionAsked = xcb_randr_query_version(Connection, 1, 5);
    const auto MonitorsAsked = xcb_randr_get_monitors(Connection, Root, 1);
    xcb_randr_query_version_reply_t* const Version =
        xcb_randr_query_version_reply(Connection, VersionAsked, nullptr);
    const bool HasMonitors =
        Version && (Version->major_version > 1 ||
                    (Version->major_version == 1 && Version->minor_version >= 5));
    std::free(Version);
    if (!HasMonitors) {
        xcb_discard_reply(Connection, MonitorsAsked.sequence);
        return false;
    }
    xcb_randr_get_monitors_reply_t* const Monitors =
        xcb_randr_get_monitors_reply(Connection, MonitorsAsked, nullptr);
    const bool Unshown = Monitors && Monitors->nMonitors == 0;
    std::free(Monitors);
    return Unshown;
}

} // namespace

std::optional<std::string> X11ScreenProblem() {
    xcb_connection_t* const Connection = X11Connection();
    const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!Connection || !X11)
        return std::nullopt;
    const xcb_setup_t* const Setup = xcb_get_setup(Connection);
    xcb_screen_iterator_t Screens = xcb_setup_roots_iterator(Setup);
    for (int Skip = X11->display() ? DefaultScreen(X11->display()) : 0; Skip > 0 && Screens.rem;
         --Skip)
        xcb_screen_next(&Screens);
    if (!Screens.rem)
        return std::nullopt;
    const xcb_screen_t& Screen = *Screens.data;
    if (ShownOnNoMonitor(Connection, Screen.root))
        return "cannot open the window: no monitor shows the display's screen (every output is "
               "off)";
    for (auto Depths = xcb_screen_allowed_depths_iterator(&Screen); Depths.rem;
         xcb_depth_next(&Depths))
        for (auto Visuals = xcb_depth_visuals_iterator(Depths.data); Visuals.rem;
             xcb_visualtype_next(&Visuals)) {
            const xcb_visualtype_t& Visual = *Visuals.data;
            if (Visual.visual_id != Screen.root_visual)
                continue;
            if (Visual._class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                Visual._class == XCB_VISUAL_CLASS_DIRECT_COLOR)
                return std::nullopt;
            return "cannot open the window: the display's " + std::to_string(Depths.data->depth) +
                   "-bit screen has colour maps, and the program draws only in true colour";
        }
    return std::nullopt;
}

} // namespace forms
