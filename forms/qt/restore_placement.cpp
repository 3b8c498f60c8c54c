// SPDX-License-Identifier: MIT

#include "form_window.h"
#include "forms/x11/connection.h"
#include "forms/x11/event_of.h"
#include "forms/x11/frame_extents.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace forms {

namespace {

// Each step of the window manager's answer moves the window at most once. Only a request for
// other bounds counts: the notices of one already made come later, under load several at once.
constexpr int MovesPerRestore = 8;

// Outer bounds that Area holds whole, title bar and all, as a window manager places a new window:
// the bounds themselves where they fit, else moved in, and shrunk to Area where larger.
QRect Inside(const QRect& Bounds, const QRect& Area) {
    const QSize Size = Bounds.size().boundedTo(Area.size());
    return QRect(std::clamp(Bounds.left(), Area.left(), Area.left() + Area.width() - Size.width()),
                 std::clamp(Bounds.top(), Area.top(), Area.top() + Area.height() - Size.height()),
                 Size.width(), Size.height());
}

} // namespace

TRestorePlacement::TRestorePlacement(QWidget& AWindow) : Window(AWindow) {
    if (xcb_connection_t* const Connection = X11Connection()) {
        FrameExtentsAtom = X11Atom(Connection, "_NET_FRAME_EXTENTS");
        // The filter base's destructor takes it off again.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

QRect TRestorePlacement::Target() const {
    // The screen's work area: what its panels leave to windows.
    return Inside(Bounds, Window.screen()->availableGeometry()) -
           FrameExtents(Window).value_or(QMargins());
}

void TRestorePlacement::Apply(const QRect& ABounds) {
    Bounds = ABounds;
    Window.setGeometry(Target());
}

void TRestorePlacement::Restored() {
    Phase = TPhase::Placing;
    MovesLeft = MovesPerRestore;
    Requested = QRect();
    MaximisedAt = Window.geometry();
    Check();
}

void TRestorePlacement::Check() {
    if (Asking)
        return;
    if (Window.windowState() != Qt::WindowNoState)
        Phase = TPhase::Idle;
    if (Phase == TPhase::Idle)
        return;
    const QRect Now = Window.geometry();
    const QRect Wanted = Target();
    if (Phase == TPhase::Placed) {
        if (Now != PlacedAt) {
            Phase = TPhase::Idle; // moved by someone else: theirs now
            return;
        }
        if (Now == Wanted)
            return;
        Phase = TPhase::Placing; // a new frame: the outer bounds are kept
        MovesLeft = MovesPerRestore;
    }
    if (Now == Wanted && Now != MaximisedAt) {
        Phase = TPhase::Placed;
        PlacedAt = Now;
    } else if (Now == Wanted || Wanted == Requested) {
        return; // not restored yet, or asked for already: the answer is still to come
    } else if (MovesLeft == 0) {
        Phase = TPhase::Idle;
    } else {
        --MovesLeft;
        Requested = Wanted;
        // The toolkit takes the bounds for the window's at once and says so before it returns.
        // That is no answer: the window manager's notices of its own restore may come first.
        Asking = true;
        Window.setGeometry(Wanted);
        Asking = false;
    }
}

bool TRestorePlacement::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
    const auto Id = Window.internalWinId();
    if (const auto* Property =
            X11EventOf<xcb_property_notify_event_t>(EventType, Message, XCB_PROPERTY_NOTIFY);
        Property && Property->window == Id && Property->atom == FrameExtentsAtom)
        Check();
    else if (const auto* Configure =
                 X11EventOf<xcb_configure_notify_event_t>(EventType, Message, XCB_CONFIGURE_NOTIFY);
             Configure && Configure->window == Id && Phase == TPhase::Placing)
        // The toolkit tells of the window's bounds only where they differ from those it holds,
        // which may still be the ones it took from the request: its answer is checked once the
        // toolkit has read it.
        QTimer::singleShot(0, &Window, [this] { Check(); });
    return false;
}

} // namespace forms
