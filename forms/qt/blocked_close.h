// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>
#include <xcb/xcb.h>

class QWidget;

namespace forms {

// The toolkit drops the desktop's request to close a window while a modal box blocks it. For the
// main window that request still ends the program at once: closing it always does.
class TBlockedClose : public QAbstractNativeEventFilter {
public:
    explicit TBlockedClose(const QWidget& AMainWindow);
    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
    const QWidget& MainWindow;
    xcb_atom_t Protocols = XCB_ATOM_NONE;
    xcb_atom_t DeleteWindow = XCB_ATOM_NONE;
};

} // namespace forms
