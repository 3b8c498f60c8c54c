// SPDX-License-Identifier: MIT

#include "x_connection.h"

#include <stdexcept>

namespace e2e {

namespace {

// Windows come and go while the tests look at them: a request about a window that has just gone
// fails with an error, which Xlib's default handler would turn into the end of the process. The
// request's own result already says it failed.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// Some tests kill the server under their own connection. Xlib would end the test process at the
// next request; instead the connection is marked dead and its requests fail.
int IgnoreLostConnection(Display*) {
    return 0;
}
void KeepRunning(Display*, void*) {}

} // namespace

TXConnection::TXConnection(const std::string& DisplayName)
    : Connection(XOpenDisplay(DisplayName.c_str())) {
    if (!Connection)
        throw std::runtime_error("cannot connect to X display " + DisplayName);
    XSetErrorHandler(IgnoreError);
    XSetIOErrorHandler(IgnoreLostConnection);
    XSetIOErrorExitHandler(Connection.get(), KeepRunning, nullptr);
}

} // namespace e2e
