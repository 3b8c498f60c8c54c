// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>

namespace forms {

// The window manager sends a window a ConfigureNotify of its own to say where the window stands
// once it has moved the frame; any other client may send one too, with any size in it, and the
// toolkit takes that size for the window's and sizes its buffers to it. In every such sent event
// the size is replaced with the one the server has for the window.
class TSentConfigure : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;
};

} // namespace forms
