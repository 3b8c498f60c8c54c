// SPDX-License-Identifier: MIT

#include "x11.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>

namespace forms {

xcb_connection_t* X11Connection() {
    // Other platforms, offscreen among them, may offer the interface without a connection.
    const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !X11)
        return nullptr;
    return X11->connection();
}

xcb_atom_t X11Atom(xcb_connection_t* Connection, const char* Name) {
    xcb_intern_atom_reply_t* const Reply = xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, static_cast<uint16_t>(std::strlen(Name)), Name),
        nullptr);
    const xcb_atom_t Atom = Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(Reply);
    return Atom;
}

} // namespace forms
