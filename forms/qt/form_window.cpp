// SPDX-License-Identifier: MIT

#include "form_window.h"

#include "forms/form.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace forms {

namespace {

std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton Button) {
    switch (Button) {
    case Qt::LeftButton:
        return TMouseButton::mbLeft;
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return std::nullopt;
    }
}

TShiftState ShiftStateOf(const QMouseEvent& Event, bool Double) {
    using enum TShiftStateElement;
    TShiftState Shift;
    const auto Add = [&Shift](bool Held, TShiftStateElement Element) {
        if (Held)
            Shift = Shift.With(Element);
    };
    Add(Event.modifiers() & Qt::ShiftModifier, ssShift);
    Add(Event.modifiers() & Qt::AltModifier, ssAlt);
    Add(Event.modifiers() & Qt::ControlModifier, ssCtrl);
    Add(Event.buttons() & Qt::LeftButton, ssLeft);
    Add(Event.buttons() & Qt::RightButton, ssRight);
    Add(Event.buttons() & Qt::MiddleButton, ssMiddle);
    Add(Double, ssDouble);
    return Shift;
}

} // namespace

TFormWindow::TFormWindow(TForm& AOwner) : Owner(AOwner) {
    // Every pixel of a repaint is painted here, background included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFormWindow::ApplyRestoredBounds() {
    const TRect Bounds = Owner.RestoredBounds();
    Placement.Apply(
        QRect(Bounds.Left, Bounds.Top, Bounds.Right - Bounds.Left, Bounds.Bottom - Bounds.Top));
}

void TFormWindow::Exposed(const QRect& Area) {
    FigureLayer.Lose(Area);
    update(Area);
}

// Below a scale of one the toolkit's painter draws the window's pixels one to one on the screen's
// (it never scales down), so everything would land too far right and down, outside the area shown.
// Scaled here; the figures' image is filtered as it shrinks, so that a thin line blends into the
// screen's pixels around it instead of falling between them.
void TFormWindow::initPainter(QPainter* Painter) const {
    QWidget::initPainter(Painter);
    if (const qreal Ratio = devicePixelRatioF(); Ratio < 1) {
        Painter->scale(Ratio, Ratio);
        Painter->setRenderHint(QPainter::SmoothPixmapTransform);
    }
}

void TFormWindow::paintEvent(QPaintEvent* Event) {
    QPainter Screen(this);
    for (const QRect& Rect : Event->region())
        Screen.fillRect(Rect, Background);
    FigureLayer.Paint(Screen, Event->region());
}

void TFormWindow::moveEvent(QMoveEvent*) {
    Placement.Check();
}

void TFormWindow::resizeEvent(QResizeEvent*) {
    Placement.Check();
    // The toolkit repaints the whole window after a resize, which erases it anyway.
    FigureLayer.Resize();
}

void TFormWindow::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::WindowStateChange) {
        const auto Before = static_cast<QWindowStateChangeEvent*>(Event)->oldState();
        if ((Before & Qt::WindowMaximized) && windowState() == Qt::WindowNoState)
            Placement.Restored();
        else
            Placement.Check();
    }
    QWidget::changeEvent(Event);
}

void TFormWindow::mousePressEvent(QMouseEvent* Event) {
    Press(*Event, false);
}

// The toolkit reports the second press of a double click here instead of as a press.
void TFormWindow::mouseDoubleClickEvent(QMouseEvent* Event) {
    Press(*Event, true);
}

void TFormWindow::Press(const QMouseEvent& Event, bool Double) {
    const auto Button = MouseButtonOf(Event.button());
    if (!Button)
        return;
    // The window's pixel that holds the pressed point of the screen, at any scale. The event's
    // position is rounded to the nearest pixel; its position in the window, which is this widget,
    // is not.
    const QPointF Position = Event.scenePosition();
    const QPoint At(static_cast<int>(std::floor(Position.x())),
                    static_cast<int>(std::floor(Position.y())));
    Owner.MouseDown(*Button, ShiftStateOf(Event, Double), At.x(), At.y());
}

} // namespace forms
