// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>
#include <xcb/xcb.h>

class QWidget;

namespace forms {

// Any X client may destroy the program's windows, or unmap them behind the window manager's back.
// The main window destroyed so ends the program, as closing it does. An error box destroyed or
// unmapped so counts as dismissed; otherwise the main window would stay disabled behind a box that
// nobody can see or answer. A box the window manager unmaps to minimise it stays open.
class TLostWindow : public QAbstractNativeEventFilter {
public:
    explicit TLostWindow(const QWidget& AMainWindow);
    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
    bool Minimised(xcb_window_t Window) const;

    const QWidget& MainWindow;
    xcb_connection_t* Connection;
    xcb_atom_t WindowManagerState = XCB_ATOM_NONE;
};

} // namespace forms
