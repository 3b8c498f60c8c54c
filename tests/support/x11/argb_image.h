// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

namespace e2e {

// A picture with transparency, as window icons and PNG files hold one: 0xAARRGGBB pixels, not
// premultiplied, row by row from the top.
struct TArgbImage {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> Pixels;
};

} // namespace e2e
