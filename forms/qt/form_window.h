// SPDX-License-Identifier: MIT

#pragma once

#include "forms/canvas.h"
#include "forms/form_window.h"
#include "forms/pixel_surface.h"
#include "forms/x11/rows.h"

#include <QAbstractNativeEventFilter>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <xcb/xcb.h>

class QPainter;

namespace forms {

// The figures drawn on a window, kept apart from its own painting: an image of the client area
// that the canvas draws into, over transparent pixels, whose memory is taken only for the parts
// that figures touch. Each figure is put on screen at once. On an X server at one window pixel a
// screen pixel its pixels go there straight, and the image holds nothing between figures;
// elsewhere the image keeps the figures and the figure's area is repainted with them. Any other
// repaint of an area erases the figures there. (figure_layer.cpp)
class TFigureLayer final : public TPixelSurface {
public:
    explicit TFigureLayer(QWidget& AWindow);

    int32_t Width() const override { return Image.width(); }
    int32_t Height() const override { return Image.height(); }
    uint32_t* Scanline(int32_t Y) override;
    void Changed(const TRect& Area) override;

    // Paints the figures waiting to be shown in a repaint of Area, over the background already
    // painted there, and erases every other figure in it.
    void Paint(QPainter& Screen, const QRegion& Area);
    // The window system has lost what the window showed in Area: none of it is shown again.
    void Lose(const QRect& Area);
    // A fresh, empty layer for the window's new size.
    void Resize();
    // Whether each figure goes straight to the window system, leaving nothing in the image nor
    // in the toolkit's copy of the window, which then shows the background wherever it is shown.
    bool PutsStraight();
    // Has the window system erase the window to Color itself wherever it can: its first frame is
    // out as it is mapped, and an area uncovered shows the background even while the program is
    // busy, as it would once repainted.
    void EraseWith(const QColor& Color);
    // Where figures go straight: shows the whole of the toolkit's copy of the window, which is
    // what repainting the window would paint, and says so. Nothing is done elsewhere.
    bool ClearStraight();

private:
    void PutStraight(const QRect& Rect);
    void Erase(const QRegion& Area);
    void Release();

    QWidget& Window;
    QImage Image;
    QRegion Occupied; // where the image may hold figures
    QRegion Unshown;  // where figures were drawn since the area was last painted
    TX11Rows Rows;
};

// Puts a top-level window at its designed outer bounds, frame included, when it is shown and
// each time it is restored from maximised; on a screen whose work area cannot hold them, moved
// into it, and shrunk to it where they are larger, so that the title bar is in reach. The window
// manager puts a restored window back where it first stood, in a frame it had not drawn then,
// and names the frame it draws now in steps of their own, in no fixed order with its moves of
// the window. So after a restore every move, resize and change of frame is checked, and the
// window moved, until it stands at its bounds in the frame last named; a later change of frame
// keeps the bounds while the window stays there.
// (restore_placement.cpp)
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
    // While placing: moves left before the window manager is taken to keep the window elsewhere,
    // and the bounds last asked for.
    int MovesLeft = 0;
    QRect Requested;
    // While bounds are asked for: the toolkit's echo of them is not the window manager's answer.
    bool Asking = false;
    // Where the window stood maximised. Bounds there are no placement: while the window manager
    // has yet to restore the window, the frame read can still be the maximised one, and with it
    // bounds that fill the work area give the maximised window's.
    QRect MaximisedAt;
    // Once placed: where the window stands, until it is seen elsewhere.
    QRect PlacedAt;
};

class TQtFormWindow;

// An X server keeps nothing of a window that is covered or unmapped: it asks for each area that
// shows again to be painted again. The toolkit answers from a copy of its own, which holds the
// figures wherever they went through it, and takes every such area of the window still queued
// with the first. So where the copy holds figures this takes each area from the toolkit and hands
// it to the window, in the window's own pixels, to be repainted without them. A compositing
// desktop or Wayland keeps covered windows and asks for nothing.
class TExposedAreas final : public QAbstractNativeEventFilter {
public:
    explicit TExposedAreas(TQtFormWindow& AWindow);
    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
    TQtFormWindow& Window;
};

// The toolkit's window behind a form, built by the description that uic made: its background, its
// figures drawn by its canvas, and its presses handed to the form as client-area pixels.
class TQtFormWindow final : public QWidget, public TFormWindow {
public:
    explicit TQtFormWindow(TForm& AOwner);

    void Build(const std::any& SetupUi) override;
    const std::string& DescribedName() const override { return Name; }
    std::optional<std::string> DescribedProperty(std::string_view Property) const override;
    std::vector<TLabel> Labels() override;
    void SetUp(const TWindowDesign& Design) override;
    void Show(TWindowState State) override;
    TCanvas& Canvas() override { return FigureCanvas; }
    void Repaint() override;

    // The figure layer, which the canvas draws into.
    TPixelSurface& Figures() { return FigureLayer; }
    // The window system asks for Area to be painted again: what it showed there is lost. Whether
    // the window repaints it; if not, the toolkit's copy holds no figure and shows it as it is.
    bool Exposed(const QRect& Area);

protected:
    void initPainter(QPainter* Painter) const override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    void Press(const QMouseEvent& Event, bool Double);

    std::string Name;
    QColor Background;
    QRect RestoredBounds;
    TFigureLayer FigureLayer{*this};
    TCanvas FigureCanvas{FigureLayer};
    TRestorePlacement Placement{*this};
    TExposedAreas Exposures{*this};
};

// The toolkit's window of a form.
TQtFormWindow& WindowOf(const TForm& Form);

} // namespace forms
