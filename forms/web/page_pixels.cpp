// SPDX-License-Identifier: MIT

#include "page_pixels.h"

#include "page.h"

#include <algorithm>
#include <cstring>
#include <emscripten/html5.h>

namespace forms {

namespace {

// Value in each of the Count words from Words: a few by stores, the rest by copying what is
// filled already, doubling, where copies are much faster than a loop of stores is before the
// browser has optimised it.
void Fill(uint32_t* Words, size_t Count, uint32_t Value) {
    constexpr size_t Stored = 64;
    const size_t First = std::min(Count, Stored);
    std::fill_n(Words, First, Value);
    for (size_t Filled = First; Filled < Count;) {
        const size_t Copied = std::min(Filled, Count - Filled);
        std::memcpy(Words + Filled, Words, Copied * sizeof *Words);
        Filled += Copied;
    }
}

} // namespace

uint32_t* TPagePixels::Scanline(int32_t Y) {
    uint32_t* const Row = Pixels.get() + ptrdiff_t{Y} * ImageWidth;
    if (Unwritten[static_cast<size_t>(Y)]) {
        Fill(Row, static_cast<size_t>(ImageWidth), BackgroundPixel);
        Unwritten[static_cast<size_t>(Y)] = false;
    }
    return Row;
}

// The area's rows are put whole, also those no figure wrote: they are written first.
void TPagePixels::Changed(const TRect& Area) {
    const auto Within = [](int32_t Value, int32_t Limit) { return std::clamp(Value, 0, Limit); };
    const int32_t Top = Within(Area.Top, ImageHeight), Bottom = Within(Area.Bottom, ImageHeight);
    for (int32_t Y = Top; Y < Bottom; ++Y)
        Scanline(Y);
    PagePut(Pixels.get(), ImageWidth, ImageHeight, Within(Area.Left, ImageWidth), Top,
            Within(Area.Right, ImageWidth), Bottom);
}

// Bytes red, green, blue and alpha, as the canvas's image data holds them: little-endian, a word
// 0xFFBBGGRR.
uint32_t TPagePixels::PixelOf(TColor Color) const {
    return 0xFF000000u | (Color & 0xFFu) << 16 | (Color & 0xFF00u) | (Color >> 16 & 0xFFu);
}

void TPagePixels::DrewLine(TPoint From, TPoint To) {
    PageTellLine(From.X, From.Y, To.X, To.Y);
}

void TPagePixels::DrewEllipse(const TRect& Box) {
    const auto Centre = [](int32_t Low, int32_t High) {
        return static_cast<int32_t>((int64_t{Low} + High) >> 1);
    };
    PageTellDot(Centre(Box.Left, Box.Right), Centre(Box.Top, Box.Bottom));
}

void TPagePixels::Resize(int32_t Width, int32_t Height, TColor Background) {
    ImageWidth = std::max(Width, 0);
    ImageHeight = std::max(Height, 0);
    const size_t Needed = static_cast<size_t>(ImageWidth) * static_cast<size_t>(ImageHeight);
    if (Needed != Count) {
        Pixels.reset();
        Pixels.reset(new uint32_t[Needed]);
        Count = Needed;
    }
    emscripten_set_canvas_element_size("#form", ImageWidth, ImageHeight);
    Erase(Background);
}

void TPagePixels::Erase(TColor Background) {
    BackgroundPixel = PixelOf(Background);
    Unwritten.assign(static_cast<size_t>(ImageHeight), true);
    PageFill(Background);
    PageTellErased();
}

} // namespace forms
