// SPDX-License-Identifier: MIT

#pragma once

#include "forms/canvas.h"
#include "forms/described_window.h"
#include "forms/form_window.h"
#include "page_pixels.h"

namespace forms {

// The page behind a form, set up by the header that described_window.xsl made of its
// description: it fills the browser's viewport, the maximised window, and shows its background
// and the figures its canvas draws; presses on it go to the form as CSS pixels. A change of the
// viewport's size repaints it.
class TWebFormWindow final : public TFormWindow {
public:
    explicit TWebFormWindow(TForm& AOwner) : TFormWindow(AOwner) {}

    void Build(const std::any& SetupUi) override;
    const std::string& DescribedName() const override { return Description.DescribedName(); }
    std::optional<std::string> DescribedProperty(std::string_view Property) const override {
        return Description.DescribedProperty(Property);
    }
    std::vector<TLabel> Labels() override { return Description.DescribedLabels(); }
    void SetUp(const TWindowDesign& Design) override;
    // The page has one state, that of a maximised window, whatever the description asks.
    void Show(TWindowState State) override;
    TCanvas& Canvas() override { return FigureCanvas; }
    void Repaint() override;

private:
    static void Press(void* Window, int32_t Button, int32_t Keys, int32_t X, int32_t Y);
    // The image and the canvas at the viewport's size, showing the background.
    void Fit();

    TDescribedWindow Description;
    TColor Background = 0;
    TPagePixels Pixels;
    TCanvas FigureCanvas{Pixels};
};

} // namespace forms
