// SPDX-License-Identifier: MIT

#include "form_window.h"

#include "desktop_identity.h"
#include "forms/x11/connection.h"
#include "forms/x11/event_of.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVariant>
#include <cmath>
#include <functional>

namespace forms {

namespace {

// ---- What the window shows

// The toolkit's colour for ours; a system colour comes from the desktop's palette.
QColor ToolkitColor(TColor Color) {
    switch (Color) {
    case clBtnFace:
        return QApplication::palette().color(QPalette::Button);
    case clWindowText:
        return QApplication::palette().color(QPalette::WindowText);
    default:
        return QColor::fromRgb(Color);
    }
}

constexpr Qt::CursorShape ToolkitCursor(TCursor Cursor) {
    switch (Cursor) {
    case TCursor::crDefault:
        return Qt::ArrowCursor;
    case TCursor::crHandPoint:
        return Qt::PointingHandCursor;
    }
    return Qt::ArrowCursor;
}

void SetTextColor(QWidget& Control, TColor Color) {
    QPalette Palette = Control.palette();
    Palette.setColor(QPalette::WindowText, ToolkitColor(Color));
    Control.setPalette(Palette);
}

// A property uic set on an object of the description, as text.
std::optional<std::string> PropertyOf(const QObject& Object, std::string_view Property) {
    const QVariant Value = Object.property(std::string(Property).c_str());
    if (!Value.isValid())
        return std::nullopt;
    return Value.toString().toStdString();
}

// A label's control as its description built it.
class TDescribedControl final : public TDescribedObject {
public:
    explicit TDescribedControl(const QObject& AControl)
        : Control(AControl), Name(Control.objectName().toStdString()) {}
    const std::string& DescribedName() const override { return Name; }
    std::optional<std::string> DescribedProperty(std::string_view Property) const override {
        return PropertyOf(Control, Property);
    }

private:
    const QObject& Control;
    std::string Name;
};

// ---- Presses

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
    const Qt::KeyboardModifiers Keys = Event.modifiers();
    const Qt::MouseButtons Buttons = Event.buttons();
    return TShiftState::Held({.Shift = Keys.testFlag(Qt::ShiftModifier),
                              .Alt = Keys.testFlag(Qt::AltModifier),
                              .Ctrl = Keys.testFlag(Qt::ControlModifier),
                              .Left = Buttons.testFlag(Qt::LeftButton),
                              .Right = Buttons.testFlag(Qt::RightButton),
                              .Middle = Buttons.testFlag(Qt::MiddleButton),
                              .Double = Double});
}

// Where a press is in the window, in its pixels at any scale; rounded down, the pixel that holds
// the pressed point of the screen. The window system hands the press to the X window under
// it: the window's own, or a control's where the control has one. The event's scene position is
// exact, but in that X window; its position in this widget is rounded, then moved by that X
// window's place here, which is thus their difference rounded alike, none for the window's own.
// The toolkit puts a control's X window at its place scaled to the screen's pixels, and rounded.
QPointF PressedPoint(const QMouseEvent& Event, qreal Scale) {
    const QPointF InReceiver = Event.scenePosition();
    const QPoint Place = Event.position().toPoint() - InReceiver.toPoint();
    return InReceiver + QPointF(Place * Scale) / Scale;
}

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

std::unique_ptr<TFormWindow> MakeFormWindow(TForm& Owner) {
    return std::make_unique<TQtFormWindow>(Owner);
}

TQtFormWindow& WindowOf(const TForm& Form) {
    return static_cast<TQtFormWindow&>(Form.Window());
}

TQtFormWindow::TQtFormWindow(TForm& AOwner) : TFormWindow(AOwner) {
    // Every pixel of a repaint is painted here, background included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// ---- Built from the description

void TQtFormWindow::Build(const std::any& SetupUi) {
    const auto* const Setup = std::any_cast<std::function<void(QWidget*)>>(&SetupUi);
    if (!Setup)
        throw std::logic_error("the form's description was not made by uic");
    (*Setup)(this);
    Name = objectName().toStdString();
}

std::optional<std::string> TQtFormWindow::DescribedProperty(std::string_view Property) const {
    return PropertyOf(*this, Property);
}

std::vector<TLabel> TQtFormWindow::Labels() {
    std::vector<TLabel> Labels;
    for (QLabel* Control : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        SetTextColor(*Control, TDescribedControl(*Control).Constant("FontColor", ColorFromName));
        // The window decides which pixel was pressed, at any scale, and so whose press it is: the
        // toolkit's own choice of the control under the pointer rounds where the press is floored.
        Control->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QRect Bounds = Control->geometry();
        Labels.emplace_back(
            TRect{Bounds.left(), Bounds.top(), Bounds.right() + 1, Bounds.bottom() + 1},
            !Control->isHidden());
    }
    return Labels;
}

void TQtFormWindow::SetUp(const TWindowDesign& Design) {
    // The caption names the window wherever it shows as an icon too: taskbars, window lists.
    setWindowIconText(QString::fromStdString(Design.Caption));
    const TRect& Bounds = Design.Bounds;
    RestoredBounds =
        QRect(Bounds.Left, Bounds.Top, Bounds.Right - Bounds.Left, Bounds.Bottom - Bounds.Top);
    setCursor(ToolkitCursor(Design.Cursor));
    Background = ToolkitColor(Design.Color);
    SetTextColor(*this, Design.FontColor);
}

void TQtFormWindow::Show(TWindowState State) {
    Placement.Apply(RestoredBounds);
    GiveOwnIcon(*this);
    FigureLayer.EraseWith(Background);
    switch (State) {
    case TWindowState::wsNormal:
        show();
        break;
    case TWindowState::wsMinimized:
        showMinimized();
        break;
    case TWindowState::wsMaximized:
        showMaximized();
        break;
    }
}

// ---- Painting

void TQtFormWindow::Repaint() {
    if (!FigureLayer.ClearStraight())
        repaint();
}

bool TQtFormWindow::Exposed(const QRect& Area) {
    if (FigureLayer.PutsStraight())
        return false;
    FigureLayer.Lose(Area);
    update(Area);
    return true;
}

// Below a scale of one the toolkit's painter draws the window's pixels one to one on the screen's
// (it never scales down), so everything would land too far right and down, outside the area shown.
// Scaled here; the figures' image is filtered as it shrinks, so that a thin line blends into the
// screen's pixels around it instead of falling between them.
void TQtFormWindow::initPainter(QPainter* Painter) const {
    QWidget::initPainter(Painter);
    if (const qreal Ratio = devicePixelRatioF(); Ratio < 1) {
        Painter->scale(Ratio, Ratio);
        Painter->setRenderHint(QPainter::SmoothPixmapTransform);
    }
}

void TQtFormWindow::paintEvent(QPaintEvent* Event) {
    QPainter Screen(this);
    for (const QRect& Rect : Event->region())
        Screen.fillRect(Rect, Background);
    FigureLayer.Paint(Screen, Event->region());
}

TExposedAreas::TExposedAreas(TQtFormWindow& AWindow) : Window(AWindow) {
    if (X11Connection())
        // The filter base's destructor takes it off again.
        QCoreApplication::instance()->installNativeEventFilter(this);
}

bool TExposedAreas::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
    const auto* Expose = X11EventOf<xcb_expose_event_t>(EventType, Message, XCB_EXPOSE);
    return Expose && Expose->window == Window.internalWinId() &&
           Window.Exposed(InWindowPixels(*Expose, Window.devicePixelRatioF()));
}

// ---- Moves, sizes and states

void TQtFormWindow::moveEvent(QMoveEvent*) {
    Placement.Check();
}

void TQtFormWindow::resizeEvent(QResizeEvent*) {
    Placement.Check();
    // The toolkit repaints the whole window after a resize, which erases it anyway.
    FigureLayer.Resize();
}

void TQtFormWindow::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::WindowStateChange) {
        const auto Before = static_cast<QWindowStateChangeEvent*>(Event)->oldState();
        if ((Before & Qt::WindowMaximized) && windowState() == Qt::WindowNoState)
            Placement.Restored();
        else
            Placement.Check();
    }
    QWidget::changeEvent(Event);
}

// ---- Presses

void TQtFormWindow::mousePressEvent(QMouseEvent* Event) {
    Press(*Event, false);
}

// The toolkit reports the second press of a double click here instead of as a press.
void TQtFormWindow::mouseDoubleClickEvent(QMouseEvent* Event) {
    Press(*Event, true);
}

void TQtFormWindow::Press(const QMouseEvent& Event, bool Double) {
    const auto Button = MouseButtonOf(Event.button());
    if (!Button)
        return;
    const QPointF Position = PressedPoint(Event, devicePixelRatioF());
    MouseDown(*Button, ShiftStateOf(Event, Double), static_cast<int32_t>(std::floor(Position.x())),
              static_cast<int32_t>(std::floor(Position.y())));
}

} // namespace forms
