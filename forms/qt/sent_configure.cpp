// SPDX-License-Identifier: MIT

#include "sent_configure.h"

#include "x11.h"

#include <cstdlib>

namespace forms {

bool TSentConfigure::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
    if (!X11EventOf<xcb_configure_notify_event_t>(EventType, Message, XCB_CONFIGURE_NOTIFY))
        return false;
    // Mended where it lies, before the toolkit reads it.
    auto* const Event = static_cast<xcb_configure_notify_event_t*>(Message);
    constexpr uint8_t Sent = 0x80;
    if ((Event->response_type & Sent) == 0)
        return false;
    xcb_connection_t* const Connection = X11Connection();
    xcb_get_geometry_reply_t* const Geometry =
        xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, Event->window), nullptr);
    // A window that is gone has no size left to tell.
    if (!Geometry)
        return true;
    Event->width = Geometry->width;
    Event->height = Geometry->height;
    std::free(Geometry);
    return false;
}

} // namespace forms
