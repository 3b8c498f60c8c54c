// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

class QDialog;
class QWidget;

namespace forms {

// What other X clients and the window manager do to the program's windows while the message loop
// runs, each filtered before the toolkit sees it; on the application while this lives.
class TForeignEvents final : public QAbstractNativeEventFilter {
public:
    explicit TForeignEvents(const QWidget& AMainWindow);

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
    static constexpr uint32_t WithdrawnState = 0, NormalState = 1, IconicState = 3;

    bool BlockedClose(const xcb_client_message_event_t& Client) const;
    static bool SentButton(const QByteArray& EventType, void* Message);
    void Destroyed(xcb_window_t Window);
    void BoxUnmapped(xcb_window_t Window);
    void BoxStateChanged();
    bool SentConfigure(xcb_configure_notify_event_t& Event) const;
    QDialog* ActiveBox(xcb_window_t Window) const;
    std::optional<uint32_t> ManagerState(xcb_window_t Window) const;

    const QWidget& MainWindow;
    xcb_connection_t* Connection;
    xcb_atom_t Protocols = XCB_ATOM_NONE;
    xcb_atom_t DeleteWindow = XCB_ATOM_NONE;
    xcb_atom_t WindowManagerState = XCB_ATOM_NONE;
    // An error box unmapped while its window manager has yet to say whether it is withdrawn.
    xcb_window_t UnmappedBox = XCB_WINDOW_NONE;
};

} // namespace forms
