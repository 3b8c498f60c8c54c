// SPDX-License-Identifier: MIT

#pragma once

#include "forms/pixel_surface.h"

#include <vector>

namespace forms {

// The pixels of the page's canvas as the canvas draws them: an image in memory of the canvas's
// size, whose words are the canvas's 0xFFRRGGBB, from which each figure's rectangle is put onto
// the canvas as soon as it is drawn. One image pixel is one CSS pixel: at another device pixel
// ratio the browser scales the canvas, without smoothing.
class TPagePixels final : public TPixelSurface {
public:
    int32_t Width() const override { return ImageWidth; }
    int32_t Height() const override { return ImageHeight; }
    uint32_t* Scanline(int32_t Y) override;
    void Changed(const TRect& Area) override;

    // An image and a canvas of that size, both showing Background.
    void Resize(int32_t Width, int32_t Height, uint32_t Background);
    // Background everywhere, in the image and on the canvas.
    void Erase(uint32_t Background);

private:
    std::vector<uint32_t> Pixels;
    int32_t ImageWidth = 0;
    int32_t ImageHeight = 0;
};

} // namespace forms
