// SPDX-License-Identifier: MIT

#include "foreign_events.h"

#include "connection.h"
#include "event_of.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace forms {

TForeignEvents::TForeignEvents(const QWidget& AMainWindow)
    : MainWindow(AMainWindow), Connection(X11Connection()) {
    if (!Connection)
        return;
    const auto Atoms = X11Atoms(Connection, {"WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_STATE"});
    Protocols = Atoms[0];
    DeleteWindow = Atoms[1];
    WindowManagerState = Atoms[2];
    // The filter base's destructor takes it off again.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool TForeignEvents::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
    if (SentButton(EventType, Message))
        return true;
    if (const auto* Client =
            X11EventOf<xcb_client_message_event_t>(EventType, Message, XCB_CLIENT_MESSAGE))
        return BlockedClose(*Client);
    if (const auto* Destroy =
            X11EventOf<xcb_destroy_notify_event_t>(EventType, Message, XCB_DESTROY_NOTIFY))
        Destroyed(Destroy->window);
    else if (const auto* Unmap =
                 X11EventOf<xcb_unmap_notify_event_t>(EventType, Message, XCB_UNMAP_NOTIFY))
        BoxUnmapped(Unmap->window);
    else if (const auto* Map =
                 X11EventOf<xcb_map_notify_event_t>(EventType, Message, XCB_MAP_NOTIFY);
             Map && Map->window == UnmappedBox)
        UnmappedBox = XCB_WINDOW_NONE;
    else if (const auto* Property =
                 X11EventOf<xcb_property_notify_event_t>(EventType, Message, XCB_PROPERTY_NOTIFY);
             Property && Property->window == UnmappedBox && Property->atom == WindowManagerState)
        BoxStateChanged();
    else if (X11EventOf<xcb_configure_notify_event_t>(EventType, Message, XCB_CONFIGURE_NOTIFY))
        // Mended where it lies, before the toolkit reads it.
        return SentConfigure(*static_cast<xcb_configure_notify_event_t*>(Message));
    return false;
}

// The toolkit drops the desktop's request to close a window while a modal box blocks it. For the
// main window that request still ends the program at once: closing it always does.
bool TForeignEvents::BlockedClose(const xcb_client_message_event_t& Client) const {
    if (Protocols == XCB_ATOM_NONE || Client.type != Protocols ||
        Client.data.data32[0] != DeleteWindow || Client.window != MainWindow.winId() ||
        !QApplication::activeModalWidget())
        return false;
    QCoreApplication::exit(0);
    return true;
}

// Any X client may send a window a button's press or release, and the toolkit would take it as
// the user's. Only the server's own count, those that XTest makes among them (for test drivers and
// accessibility tools), as terminals take them by default.
bool TForeignEvents::SentButton(const QByteArray& EventType, void* Message) {
    for (const uint8_t Type : {uint8_t{XCB_BUTTON_PRESS}, uint8_t{XCB_BUTTON_RELEASE}})
        if (const auto* Button = X11EventOf<xcb_button_press_event_t>(EventType, Message, Type))
            return (Button->response_type & X11SentEvent) != 0;
    return false;
}

// Any X client may destroy the program's windows, or unmap them behind the window manager's back.
// The main window destroyed so ends the program, as closing it does. An error box destroyed or
// withdrawn so counts as dismissed; otherwise the main window would stay disabled behind a box that
// nobody can see or answer.
void TForeignEvents::Destroyed(xcb_window_t Window) {
    if (Window == MainWindow.winId())
        QCoreApplication::exit(0);
    else if (QDialog* const Box = ActiveBox(Window))
        Box->reject();
}

// A window manager unmaps the box to minimise it, and also, for a moment, as it ends, starts or
// restarts and gives the windows back or frames them anew; it maps it again then. So an unmapped
// box counts as withdrawn only once its window manager says so, by taking its state away or
// marking it withdrawn, and at once where no window manager has it.
void TForeignEvents::BoxUnmapped(xcb_window_t Window) {
    QDialog* const Box = ActiveBox(Window);
    if (!Box)
        return;
    const std::optional<uint32_t> State = ManagerState(Window);
    if (!State)
        Box->reject();
    else if (*State != IconicState)
        UnmappedBox = Window;
}

void TForeignEvents::BoxStateChanged() {
    const xcb_window_t Window = std::exchange(UnmappedBox, XCB_WINDOW_NONE);
    const std::optional<uint32_t> State = ManagerState(Window);
    if (QDialog* const Box = ActiveBox(Window); Box && (!State || *State == WithdrawnState))
        Box->reject();
    else if (State && *State == NormalState)
        UnmappedBox = Window; // still unmapped until the window manager maps it
}

// The modal box the toolkit shows as Window, if it is one. Once the toolkit has hidden a box
// itself, it is no longer the active modal one.
QDialog* TForeignEvents::ActiveBox(xcb_window_t Window) const {
    auto* const Box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    return Box && Window == Box->winId() ? Box : nullptr;
}

// WM_STATE, which a window manager sets on each window it manages; nothing where none has.
std::optional<uint32_t> TForeignEvents::ManagerState(xcb_window_t Window) const {
    xcb_get_property_reply_t* const Property = xcb_get_property_reply(
        Connection,
        xcb_get_property(Connection, 0, Window, WindowManagerState, WindowManagerState, 0, 1),
        nullptr);
    std::optional<uint32_t> State;
    if (Property && Property->format == 32 && xcb_get_property_value_length(Property) == 4) {
        uint32_t Value = 0;
        std::memcpy(&Value, xcb_get_property_value(Property), sizeof Value);
        State = Value;
    }
    std::free(Property);
    return State;
}

// The window manager sends a window a ConfigureNotify of its own to say where the window stands
// once it has moved the frame; any other client may send one too, with any size in it, and the
// toolkit takes that size for the window's and sizes its buffers to it. In every such sent event
// the size is replaced with the one the server has for the window.
bool TForeignEvents::SentConfigure(xcb_configure_notify_event_t& Event) const {
    if ((Event.response_type & X11SentEvent) == 0)
        return false;
    xcb_get_geometry_reply_t* const Geometry =
        xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, Event.window), nullptr);
    // A window that is gone has no size left to tell.
    if (!Geometry)
        return true;
    Event.width = Geometry->width;
    Event.height = Geometry->height;
    std::free(Geometry);
    return false;
}

} // namespace forms
