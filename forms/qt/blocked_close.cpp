// SPDX-License-Identifier: MIT

#include "blocked_close.h"

#include "x11.h"

#include <QApplication>
#include <QWidget>

namespace forms {

TBlockedClose::TBlockedClose(const QWidget& AMainWindow) : MainWindow(AMainWindow) {
    if (xcb_connection_t* const Connection = X11Connection()) {
        Protocols = X11Atom(Connection, "WM_PROTOCOLS");
        DeleteWindow = X11Atom(Connection, "WM_DELETE_WINDOW");
    }
}

bool TBlockedClose::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
    const auto* Client =
        X11EventOf<xcb_client_message_event_t>(EventType, Message, XCB_CLIENT_MESSAGE);
    if (!Client || Protocols == XCB_ATOM_NONE || Client->type != Protocols ||
        Client->data.data32[0] != DeleteWindow || Client->window != MainWindow.winId() ||
        !QApplication::activeModalWidget())
        return false;
    QCoreApplication::exit(0);
    return true;
}

} // namespace forms
