// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>

class QRect;

namespace forms {

class TFormWindow;

// An X server keeps nothing of a window that is covered or unmapped: it asks for each area that
// shows again to be painted again. The toolkit answers from a copy of its own, figures and all;
// this hands each such area to the window instead, in the window's own pixels, to be repainted
// without them. A compositing desktop or Wayland keeps covered windows and asks for nothing.
class TExposedAreas final : public QAbstractNativeEventFilter {
public:
    explicit TExposedAreas(TFormWindow& AWindow);
    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
    TFormWindow& Window;
};

} // namespace forms
