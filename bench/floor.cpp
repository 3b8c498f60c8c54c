// SPDX-License-Identifier: MIT

// The floor: the least an X11 program can do to show Triangle's window. It opens one window of
// the given bounds and background, which the server itself paints when it maps it, and waits.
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
    XMapWindow(Connection, Shown);
    for (XEvent Event;;)
        XNextEvent(Connection, &Event);
}
