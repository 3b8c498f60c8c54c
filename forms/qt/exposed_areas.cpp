// SPDX-License-Identifier: MIT

#include "exposed_areas.h"

#include "form_window.h"
#include "x11.h"

#include <QCoreApplication>
#include <cmath>

namespace forms {

namespace {

// The window's pixels that a rectangle of the screen's touches, at any scale.
QRect InWindowPixels(const xcb_expose_event_t& Event, qreal Scale) {
    const auto Outward = [Scale](int Native, bool Far) {
        return static_cast<int>(Far ? std::ceil(Native / Scale) : std::floor(Native / Scale));
    };
    const int Left = Outward(Event.x, false), Top = Outward(Event.y, false);
    return QRect(Left, Top, Outward(Event.x + Event.width, true) - Left,
                 Outward(Event.y + Event.height, true) - Top);
}

} // namespace

TExposedAreas::TExposedAreas(TFormWindow& AWindow) : Window(AWindow) {
    if (X11Connection())
        // The filter base's destructor takes it off again.
        QCoreApplication::instance()->installNativeEventFilter(this);
}

bool TExposedAreas::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
    const auto* Expose = X11EventOf<xcb_expose_event_t>(EventType, Message, XCB_EXPOSE);
    if (Expose && Expose->window == Window.internalWinId())
        Window.Exposed(InWindowPixels(*Expose, Window.devicePixelRatioF()));
    return false; // the toolkit still paints the area, now without the figures
}

} // namespace forms
