// SPDX-License-Identifier: MIT

#pragma once

#include "forms/canvas.h"
#include "forms/described_form_window.h"
#include "page_pixels.h"

namespace forms {

// The page behind a form, set up by the header that described_window.xsl made of its
// description: it fills the browser's viewport, the maximised window, and shows its background
// and the figures its canvas draws, each of its pixels a whole number of device pixels (page.js's
// PageFit); presses on it go to the form as the window pixels under the pointer. A change of the
// viewport's size or of the device pixel ratio repaints it.
class TWebFormWindow final : public TDescribedFormWindow {
public:
    explicit TWebFormWindow(TForm& AOwner) : TDescribedFormWindow(AOwner) {}

    void SetUp(const TWindowDesign& Design) override;
    // The page has one state, that of a maximised window, whatever the description asks.
    void Show(TWindowState State) override;
    TCanvas& Canvas() override { return FigureCanvas; }
    void Repaint() override;

private:
    static void Press(void* Window, int32_t Button, int32_t Keys, int32_t X, int32_t Y);
    // The image and the canvas filling the viewport, showing the background.
    void Fit();

    TColor Background = 0;
    TPagePixels Pixels;
    TCanvas FigureCanvas{Pixels};
};

} // namespace forms
