// SPDX-License-Identifier: MIT

#include "form_window.h"

#include "form.h"
#include "label.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <sys/mman.h>

namespace forms {

namespace {

struct TMapping {
    void* Address;
    size_t Length;
};

// An image whose pixels start transparent and whose memory the system supplies page by page, as
// figures are first drawn on it: a fresh anonymous mapping reads as zero and costs nothing until
// it is written. Null if it has no pixels or there is no memory for it; the toolkit makes no image,
// and so never hands the mapping back, for a size without pixels.
QImage FigureImage(const QSize& Size) {
    if (Size.isEmpty())
        return {};
    const auto Length =
        size_t{4} * static_cast<size_t>(Size.width()) * static_cast<size_t>(Size.height());
    void* const Address =
        mmap(nullptr, Length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (Address == MAP_FAILED)
        return {};
    return QImage(
        static_cast<uchar*>(Address), Size.width(), Size.height(), qsizetype{4} * Size.width(),
        QImage::Format_ARGB32_Premultiplied,
        [](void* Info) {
            const auto* Mapping = static_cast<TMapping*>(Info);
            munmap(Mapping->Address, Mapping->Length);
            delete Mapping;
        },
        new TMapping{Address, Length});
}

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

TFormWindow::TFormWindow(TForm& AOwner)
    : Owner(AOwner), Image(FigureImage({1, 1})), WindowCanvas(*this) {
    // Every pixel of a repaint is painted here, background included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFormWindow::ApplyRestoredBounds() {
    Placement.Apply(Owner.RestoredBounds());
}

void TFormWindow::Exposed(const QRect& Area) {
    Drawn -= Area;
    update(Area);
}

uint32_t* TFormWindow::Scanline(int32_t Y) {
    return reinterpret_cast<uint32_t*>(Image.scanLine(Y));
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

void TFormWindow::Changed(const TRect& Area) {
    QRect Rect(Area.Left, Area.Top, Area.Right - Area.Left, Area.Bottom - Area.Top);
    // A line may cover no screen pixel's centre when shrunk: the pixels around it show it.
    if (devicePixelRatioF() < 1)
        Rect.adjust(-1, -1, 1, 1);
    Figures += Rect;
    Drawn += Rect;
    repaint(Rect);
}

void TFormWindow::paintEvent(QPaintEvent* Event) {
    const QRegion Shown = Event->region() & Drawn;
    EraseFigures(Event->region() - Drawn);
    Drawn -= Event->region();

    QPainter Screen(this);
    for (const QRect& Rect : Event->region())
        Screen.fillRect(Rect, Background);
    for (const QRect& Rect : Shown)
        Screen.drawImage(Rect.topLeft(), Image, Rect);
}

// Only where figures were drawn; a whole image goes back to the system, to be supplied afresh.
void TFormWindow::EraseFigures(const QRegion& Area) {
    const QRegion Erased = Area & Figures;
    Figures -= Area;
    if (Erased.isEmpty())
        return;
    if (Figures.isEmpty() &&
        madvise(Image.bits(), static_cast<size_t>(Image.sizeInBytes()), MADV_DONTNEED) == 0)
        return;
    QPainter Memory(&Image);
    Memory.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& Rect : Erased)
        Memory.fillRect(Rect, Qt::transparent);
}

void TFormWindow::moveEvent(QMoveEvent*) {
    Placement.Check();
}

void TFormWindow::resizeEvent(QResizeEvent*) {
    Placement.Check();
    // The toolkit repaints the whole window after a resize, which erases it anyway. Figures are
    // drawn only as far as the screens reach, whatever size the window is given.
    Image = FigureImage(size().boundedTo(screen()->virtualSize()));
    Figures = {};
    Drawn = {};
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
    for (const TLabel& Label : Owner.Labels())
        if (Label.Takes(At))
            return;
    Owner.MouseDown(*Button, ShiftStateOf(Event, Double), At.x(), At.y());
}

} // namespace forms
