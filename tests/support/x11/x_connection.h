// SPDX-License-Identifier: MIT

#pragma once

#include <X11/Xlib.h>
#include <memory>
#include <string>

namespace e2e {

// One client connection to an X server, held while a test drives it and looks at it.
class TXConnection {
public:
    explicit TXConnection(const std::string& DisplayName);

    Display* Get() const { return Connection.get(); }
    Window Root() const { return DefaultRootWindow(Connection.get()); }
    Atom Intern(const char* Name) const { return XInternAtom(Connection.get(), Name, False); }

private:
    struct TClose {
        void operator()(Display* Connection) const { XCloseDisplay(Connection); }
    };
    std::unique_ptr<Display, TClose> Connection;
};

} // namespace e2e
