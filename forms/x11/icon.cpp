// SPDX-License-Identifier: MIT

#include "icon.h"

#include "connection.h"
#include "forms/each_picture.h"

#include <cstddef>

namespace forms {

// Replaces the window's icon with the longest run of whole pictures, from the first on, that one
// request can carry; if not even the first fits, the property is left empty. The request is only
// queued, not flushed.
void SetX11Icon(xcb_window_t Window, std::span<const uint32_t> Pictures) {
    xcb_connection_t* const Connection = X11Connection();
    // In words: ChangeProperty's own, with the length that a big request adds.
    constexpr size_t RequestHead = 7;
    const size_t Room = xcb_get_maximum_request_length(Connection) - RequestHead;
    size_t Words = 0;
    ForEachPicture(Pictures, [&](int, int, std::span<const uint32_t> Pixels) {
        // Counted from the start of Pictures: 16x16 then 32x32, each after its two size words, end
        // at 258 and 1284, so a Room of 1000 keeps 258.
        const auto End = static_cast<size_t>(Pixels.data() + Pixels.size() - Pictures.data());
        if (End <= Room)
            Words = End;
    });
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Window,
                        X11Atom(Connection, "_NET_WM_ICON"), XCB_ATOM_CARDINAL, 32,
                        static_cast<uint32_t>(Words), Pictures.data());
}

} // namespace forms
