// SPDX-License-Identifier: MIT

#include "cover.h"

namespace e2e {

TCover::TCover(const TXConnection& AConnection, const forms::TRect& Area, forms::TColor Colour)
    : Connection(AConnection) {
    XSetWindowAttributes Attributes{};
    Attributes.override_redirect = True;
    Attributes.background_pixel = Colour;
    // X takes a width and height, not edges: an Area from 250 to 520 is 270 pixels wide.
    Cover =
        XCreateWindow(Connection.Get(), Connection.Root(), Area.Left, Area.Top,
                      static_cast<unsigned>(Area.Right - Area.Left),
                      static_cast<unsigned>(Area.Bottom - Area.Top), 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWBackPixel, &Attributes);
    XMapRaised(Connection.Get(), Cover);
    // Xlib buffers requests; this sends them and waits until the server has handled them.
    XSync(Connection.Get(), False);
}

TCover::~TCover() {
    XDestroyWindow(Connection.Get(), Cover);
    // Without this the window could still be on screen when the caller next grabs it.
    XSync(Connection.Get(), False);
}

} // namespace e2e
