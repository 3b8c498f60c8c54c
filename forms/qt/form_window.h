// SPDX-License-Identifier: MIT

#pragma once

#include "exposed_areas.h"
#include "figure_layer.h"
#include "forms/canvas.h"
#include "restore_placement.h"

#include <QColor>
#include <QWidget>

namespace forms {

class TForm;

// The toolkit's window behind a form: its background, its figures drawn by its canvas, and its
// presses handed to the form as client-area pixels.
class TFormWindow final : public QWidget {
public:
    explicit TFormWindow(TForm& AOwner);

    TCanvas& Canvas() { return FigureCanvas; }
    // The figure layer, which the canvas draws into.
    TPixelSurface& Figures() { return FigureLayer; }
    void SetBackground(const QColor& Color) { Background = Color; }
    // Moves the window to the form's outer bounds, frame included as far as it is known.
    void ApplyRestoredBounds();
    // The window system asks for Area to be painted again: what it showed there is lost.
    void Exposed(const QRect& Area);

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

    TForm& Owner;
    QColor Background;
    TFigureLayer FigureLayer{*this};
    TCanvas FigureCanvas{FigureLayer};
    TRestorePlacement Placement{*this};
    TExposedAreas Exposures{*this};
};

} // namespace forms
