// SPDX-License-Identifier: MIT

#include "screen.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdexcept>
#include <thread>

namespace bench {

// Watches and drives an X screen over one connection. Pixels and top-level windows are polled
// through the root window, while pointer motion and button presses are injected with XTest. The
// constructor throws if the display cannot be opened or lacks XTest. The input calls only send
// their requests; Sync waits until the server has handled them.
TScreen::TScreen() : Connection(XOpenDisplay(nullptr)) {
    if (!Connection)
        throw std::runtime_error("cannot open the display");
    Root = DefaultRootWindow(Connection);
    int Event, Error, Major, Minor;
    if (!XTestQueryExtension(Connection, &Event, &Error, &Major, &Minor))
        throw std::runtime_error("the X server has no XTest extension");
}

TScreen::~TScreen() {
    XCloseDisplay(Connection);
}

uint32_t TScreen::Pixel(int X, int Y) {
    // Reading from the root window includes the windows shown on top of it.
    XImage* const Image = XGetImage(Connection, Root, X, Y, 1, 1, AllPlanes, ZPixmap);
    if (!Image)
        throw std::runtime_error("cannot read the screen");
    // Keeps the low 24 bits, dropping whatever a 32-bit pixel holds above the colour.
    const auto Value = static_cast<uint32_t>(XGetPixel(Image, 0, 0) & 0xFFFFFF);
    XDestroyImage(Image);
    return Value;
}

std::optional<TClock::time_point> TScreen::WaitForPixel(int X, int Y,
                                                        const std::function<bool(uint32_t)>& Done,
                                                        std::chrono::milliseconds Timeout) {
    const auto Deadline = TClock::now() + Timeout;
    for (;;) {
        const bool Held = Done(Pixel(X, Y));
        // Taken after the read, so the time returned is never earlier than the frame seen.
        const auto Now = TClock::now();
        if (Held)
            return Now;
        if (Now > Deadline)
            return std::nullopt;
    }
}

std::optional<TBounds> TScreen::WaitForWindow(std::chrono::milliseconds Timeout) {
    const auto Deadline = TClock::now() + Timeout;
    while (TClock::now() < Deadline) {
        Window RootReturn, Parent, *Children = nullptr;
        unsigned Count = 0;
        // Children come in stacking order, bottom first, so the lowest window that fits is the one
        // found.
        XQueryTree(Connection, Root, &RootReturn, &Parent, &Children, &Count);
        std::optional<TBounds> Found;
        for (unsigned Index = 0; Index < Count && !Found; ++Index) {
            XWindowAttributes Attributes;
            // Override-redirect windows, such as menus and tooltips, are passed over.
            if (XGetWindowAttributes(Connection, Children[Index], &Attributes) &&
                Attributes.map_state == IsViewable && !Attributes.override_redirect &&
                Attributes.width >= 100 && Attributes.height >= 100)
                Found = TBounds{Attributes.x, Attributes.y, Attributes.width, Attributes.height};
        }
        // Xlib allocated the list, so it is freed on each round, before any return.
        if (Children)
            XFree(Children);
        if (Found)
            return Found;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

void TScreen::MovePointer(int X, int Y) {
    // The last argument is a delay in milliseconds; CurrentTime is 0, so there is none.
    XTestFakeMotionEvent(Connection, DefaultScreen(Connection), X, Y, CurrentTime);
    // Without the flush the request could wait in Xlib's output buffer.
    XFlush(Connection);
}

void TScreen::Button(bool Down) {
    XTestFakeButtonEvent(Connection, Button1, Down ? True : False, CurrentTime);
    XFlush(Connection);
}

void TScreen::Sync() {
    XSync(Connection, False);
}

} // namespace bench
