// SPDX-License-Identifier: MIT

#include "frame_extents.h"

#include "connection.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <xcb/xcb.h>

namespace forms {

namespace {

// X coordinates are 16-bit: a frame thicker than the widest screen is no frame, and ignored.
constexpr uint32_t ThickestFrame = 32767;

} // namespace

std::optional<QMargins> FrameExtents(const QWidget& Window) {
    xcb_connection_t* const Connection = X11Connection();
    if (!Connection)
        return std::nullopt;
    const xcb_atom_t Atom = X11Atom(Connection, "_NET_FRAME_EXTENTS");
    xcb_get_property_reply_t* const Property = xcb_get_property_reply(
        Connection,
        xcb_get_property(Connection, 0, static_cast<xcb_window_t>(Window.winId()), Atom,
                         XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    std::optional<QMargins> Extents;
    if (Property && Property->format == 32 && xcb_get_property_value_length(Property) == 16) {
        uint32_t Values[4]; // left, right, top, bottom
        std::memcpy(Values, xcb_get_property_value(Property), sizeof Values);
        if (std::all_of(std::begin(Values), std::end(Values),
                        [](uint32_t Value) { return Value <= ThickestFrame; }))
            Extents = QMargins(static_cast<int>(Values[0]), static_cast<int>(Values[2]),
                               static_cast<int>(Values[1]), static_cast<int>(Values[3]));
    }
    std::free(Property);
    return Extents;
}

} // namespace forms
