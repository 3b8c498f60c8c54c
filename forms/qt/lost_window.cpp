// SPDX-License-Identifier: MIT

#include "lost_window.h"

#include "x11.h"

#include <QApplication>
#include <QDialog>
#include <cstdlib>
#include <cstring>

namespace forms {

TLostWindow::TLostWindow(const QWidget& AMainWindow)
    : MainWindow(AMainWindow), Connection(X11Connection()) {
    if (Connection)
        WindowManagerState = X11Atom(Connection, "WM_STATE");
}

bool TLostWindow::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
    const auto* Destroy =
        X11EventOf<xcb_destroy_notify_event_t>(EventType, Message, XCB_DESTROY_NOTIFY);
    const auto* Unmap = X11EventOf<xcb_unmap_notify_event_t>(EventType, Message, XCB_UNMAP_NOTIFY);
    if ((!Destroy && !Unmap) || !Connection)
        return false;
    const bool Destroyed = Destroy != nullptr;
    const xcb_window_t Window = Destroyed ? Destroy->window : Unmap->window;
    if (Destroyed && Window == MainWindow.winId()) {
        QCoreApplication::exit(0);
        return false;
    }
    // Once the toolkit has hidden a box itself, it is no longer the active modal one.
    auto* const Box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (Box && Window == Box->winId() && (Destroyed || !Minimised(Window)))
        Box->reject();
    return false;
}

// The window manager marks a window it minimises before it unmaps it.
bool TLostWindow::Minimised(xcb_window_t Window) const {
    constexpr uint32_t IconicState = 3;
    xcb_get_property_reply_t* const Property = xcb_get_property_reply(
        Connection,
        xcb_get_property(Connection, 0, Window, WindowManagerState, WindowManagerState, 0, 1),
        nullptr);
    uint32_t State = 0;
    if (Property && Property->format == 32 && xcb_get_property_value_length(Property) == 4)
        std::memcpy(&State, xcb_get_property_value(Property), sizeof State);
    std::free(Property);
    return State == IconicState;
}

} // namespace forms
