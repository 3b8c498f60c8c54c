// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>
#include <QRect>
#include <cstdint>
#include <xcb/xcb.h>

class QWidget;

namespace forms {

// Puts a top-level window at its designed outer bounds, frame included, when it is shown and
// each time it is restored from maximised. The window manager puts a restored window back where
// it first stood, in a frame it had not drawn then, and names the frame it draws now in steps of
// their own, in no fixed order with its moves of the window. So after a restore every move,
// resize and change of frame is checked, and the window moved, until it stands at its bounds in
// the frame last named; a later change of frame keeps the bounds while the window stays there.
class TRestorePlacement final : public QAbstractNativeEventFilter {
public:
    explicit TRestorePlacement(QWidget& AWindow);

    // Before the window is first shown, with the frame as far as it is known.
    void Apply(const QRect& ABounds);
    // The window has left the maximised state.
    void Restored();
    // The window has moved, changed its size or its state.
    void Check();

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
    QRect Target() const;

    enum class TPhase : uint8_t { Idle, Placing, Placed };

    QWidget& Window;
    QRect Bounds;
    xcb_atom_t FrameExtentsAtom = XCB_ATOM_NONE;
    TPhase Phase = TPhase::Idle;
    // While placing: moves left before the window manager is taken to keep the window elsewhere.
    int MovesLeft = 0;
    // Once placed: where the window stands, until it is seen elsewhere.
    QRect PlacedAt;
};

} // namespace forms
