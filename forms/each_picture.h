// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace forms {

// Calls Do(Width, Height, Pixels) for each picture of an icon in the layout of TDesktopIdentity's
// Icon, in order; a picture that the rest cannot hold ends the icon.
template <class TDo> void ForEachPicture(std::span<const uint32_t> Pictures, TDo Do) {
    // Wider or higher than X coordinates reach is no picture for a window's icon.
    constexpr uint32_t Widest = 32767;
    while (Pictures.size() >= 2) {
        const uint32_t Width = Pictures[0], Height = Pictures[1];
        if (Width > Widest || Height > Widest || size_t{Width} * Height > Pictures.size() - 2)
            return;
        const size_t Pixels = size_t{Width} * Height;
        Do(static_cast<int>(Width), static_cast<int>(Height), Pictures.subspan(2, Pixels));
        Pictures = Pictures.subspan(2 + Pixels);
    }
}

} // namespace forms
