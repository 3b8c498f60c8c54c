// SPDX-License-Identifier: MIT

#pragma once

#include "canvas.h"
#include "exposed_areas.h"
#include "pixel_surface.h"
#include "restore_placement.h"

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>

namespace forms {

class TForm;

// The toolkit's window behind a form. Its canvas draws into an image of the client area and each
// figure is put on screen at once, as its area is repainted; any other repaint, the toolkit's own
// or one the window system asks for, erases its area to the background in the image and on screen
// alike. The image holds the figures alone, over transparent pixels: memory is taken for the parts
// of it that figures touch.
class TFormWindow final : public QWidget, public TPixelSurface {
public:
    explicit TFormWindow(TForm& AOwner);

    TCanvas& Canvas() { return WindowCanvas; }
    void SetBackground(const QColor& Color) { Background = Color; }
    // Moves the window to the form's outer bounds, frame included as far as it is known.
    void ApplyRestoredBounds();
    // The window system asks for Area to be painted again: what it showed there is lost.
    void Exposed(const QRect& Area);

    int32_t Width() const override { return Image.width(); }
    int32_t Height() const override { return Image.height(); }
    uint32_t* Scanline(int32_t Y) override;
    void Changed(const TRect& Area) override;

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
    void EraseFigures(const QRegion& Area);

    TForm& Owner;
    QImage Image;
    QColor Background;
    QRegion Figures; // areas the image may hold figures in
    QRegion Drawn;   // areas of figures waiting for their repaint
    TCanvas WindowCanvas;
    TRestorePlacement Placement{*this};
    TExposedAreas Exposures{*this};
};

} // namespace forms
