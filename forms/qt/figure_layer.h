// SPDX-License-Identifier: MIT

#pragma once

#include "forms/pixel_surface.h"

#include <QImage>
#include <QRegion>

class QPainter;
class QWidget;

namespace forms {

// The figures drawn on a window, kept apart from its own painting: an image of the client area
// holding the figures alone, over transparent pixels, whose memory is taken only for the parts
// that figures touch. Each figure is put on screen at once, as its area is repainted; any other
// repaint of an area erases the figures there.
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

private:
    void Erase(const QRegion& Area);

    QWidget& Window;
    QImage Image;
    QRegion Occupied; // where the image may hold figures
    QRegion Unshown;  // where figures were drawn since the area was last painted
};

} // namespace forms
