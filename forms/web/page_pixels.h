// SPDX-License-Identifier: MIT

#pragma once

#include "forms/pixel_surface.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace forms {

// The pixels of the page's canvas as the canvas takes them: an image in memory of the canvas's
// size in the canvas's own byte order (red, green, blue, alpha), from which each figure's
// rectangle is put onto the canvas as soon as it is drawn, as it is. One image pixel is a whole
// number of device pixels each way (page.js's PageFit), which the browser scales it to without
// smoothing. Erased, the canvas is filled with the background by the page, and a row of the
// image only when a figure first needs it: most rows are never drawn on before the next erasing,
// and writing and putting the whole image, 4.6 MB at 1280 x 900, would hold up the page's first
// frame and every clearing press. The page is told of each figure and each erasing too, for its
// words of what the canvas shows.
class TPagePixels final : public TPixelSurface {
public:
    int32_t Width() const override { return ImageWidth; }
    int32_t Height() const override { return ImageHeight; }
    uint32_t* Scanline(int32_t Y) override;
    void Changed(const TRect& Area) override;
    uint32_t PixelOf(TColor Color) const override;
    void DrewLine(TPoint From, TPoint To) override;
    // An ellipse is a dot at its box's centre, as the library draws them.
    void DrewEllipse(const TRect& Box) override;

    // An image and a canvas of that size, both showing Background.
    void Resize(int32_t Width, int32_t Height, TColor Background);
    // Background everywhere, in the image and on the canvas.
    void Erase(TColor Background);

private:
    // Not initialised when made: a row is written with the background when first asked for.
    std::unique_ptr<uint32_t[]> Pixels;
    size_t Count = 0;
    // The rows not written since the last erasing, which the canvas shows as the background.
    std::vector<bool> Unwritten;
    uint32_t BackgroundPixel = 0;
    int32_t ImageWidth = 0;
    int32_t ImageHeight = 0;
};

} // namespace forms
