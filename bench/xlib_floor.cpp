// SPDX-License-Identifier: MIT

// The Xlib floor: the least an X11 program can do to show Triangle's window and answer its
// presses. It opens one window of the given bounds and background, which the server itself paints
// when it maps it; each press draws a dot of Triangle's size there, as Triangle's first three
// presses of a cycle do, and every fourth clears the window again, as Triangle's fourth does.
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s LEFT TOP WIDTH HEIGHT RRGGBB\n", argv[0]);
        return 2;
    }
    Display* const Connection = XOpenDisplay(nullptr);
    if (!Connection) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const auto Number = [&](int Index, int Base) {
        return std::strtoul(argv[Index], nullptr, Base);
    };
    const Window Root = DefaultRootWindow(Connection);
    const Window Shown =
        XCreateSimpleWindow(Connection, Root, static_cast<int>(Number(1, 10)),
                            static_cast<int>(Number(2, 10)), static_cast<unsigned>(Number(3, 10)),
                            static_cast<unsigned>(Number(4, 10)), 0, 0, Number(5, 16));
    XSelectInput(Connection, Shown, ButtonPressMask);
    const GC Pen = XCreateGC(Connection, Shown, 0, nullptr);
    XSetForeground(Connection, Pen, BlackPixel(Connection, DefaultScreen(Connection)));
    XMapWindow(Connection, Shown);
    unsigned Presses = 0;
    for (XEvent Event;;) {
        XNextEvent(Connection, &Event);
        if (Event.type != ButtonPress)
            continue;
        if (++Presses % 4 == 0)
            XClearWindow(Connection, Shown);
        else
            XFillArc(Connection, Shown, Pen, Event.xbutton.x - 3, Event.xbutton.y - 3, 6, 6, 0,
                     360 * 64);
        XFlush(Connection);
    }
}
