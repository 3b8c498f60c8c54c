// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <cstdint>
#include <xcb/xcb.h>

namespace forms {

// The bit of an X event's type that tells that another client sent it (SendEvent), rather than
// the server.
constexpr uint8_t X11SentEvent = 0x80;

// What a native event filter is handed, as an X event of the given type (XCB_EXPOSE, ...) and
// its structure, sent or not; null if it is anything else.
template <class TEvent>
const TEvent* X11EventOf(const QByteArray& EventType, void* Message, uint8_t Type) {
    if (EventType != "xcb_generic_event_t")
        return nullptr;
    const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
    return (Event->response_type & ~X11SentEvent) == Type ? static_cast<const TEvent*>(Message)
                                                          : nullptr;
}

} // namespace forms
