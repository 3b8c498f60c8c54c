// SPDX-License-Identifier: MIT

#include "page_pixels.h"

#include "page.h"

#include <algorithm>
#include <cstddef>
#include <emscripten/html5.h>

namespace forms {

uint32_t* TPagePixels::Scanline(int32_t Y) {
    return Pixels.data() + ptrdiff_t{Y} * ImageWidth;
}

void TPagePixels::Changed(const TRect& Area) {
    const auto Within = [](int32_t Value, int32_t Limit) { return std::clamp(Value, 0, Limit); };
    PagePut(Pixels.data(), ImageWidth, Within(Area.Left, ImageWidth), Within(Area.Top, ImageHeight),
            Within(Area.Right, ImageWidth), Within(Area.Bottom, ImageHeight));
}

void TPagePixels::Resize(int32_t Width, int32_t Height, uint32_t Background) {
    ImageWidth = std::max(Width, 0);
    ImageHeight = std::max(Height, 0);
    Pixels.resize(static_cast<size_t>(ImageWidth) * static_cast<size_t>(ImageHeight));
    emscripten_set_canvas_element_size("#form", ImageWidth, ImageHeight);
    Erase(Background);
}

void TPagePixels::Erase(uint32_t Background) {
    std::fill(Pixels.begin(), Pixels.end(), Background);
    Changed({0, 0, ImageWidth, ImageHeight});
}

} // namespace forms
