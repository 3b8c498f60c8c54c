// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <xcb/xcb.h>

namespace forms {

// The toolkit's X connection; null on any other window system.
xcb_connection_t* X11Connection();

// The atom of that name on the connection; XCB_ATOM_NONE if the server does not answer.
xcb_atom_t X11Atom(xcb_connection_t* Connection, const char* Name);

// What a native event filter is handed, as an X event of the given type (XCB_EXPOSE, ...) and
// its structure; null if it is anything else.
template <class TEvent>
const TEvent* X11EventOf(const QByteArray& EventType, void* Message, uint8_t Type) {
    if (EventType != "xcb_generic_event_t")
        return nullptr;
    const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
    // The top bit tells only whether another client sent the event.
    return (Event->response_type & 0x7F) == Type ? static_cast<const TEvent*>(Message) : nullptr;
}

} // namespace forms
