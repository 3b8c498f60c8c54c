// SPDX-License-Identifier: MIT

#pragma once

#include "argb_image.h"

#include <cstdint>
#include <map>
#include <string>

namespace e2e {

// Our icon's pictures, packaging/icons/triangle-SIZE.png, by size; a failure if there are none.
std::map<int32_t, TArgbImage> OwnIcon();

// Where a picture of a window's icon differs from ours: empty if nowhere, else the first pixel
// that differs. Window systems keep pictures premultiplied by their alpha and round there their
// own way: pixels are the same if they are within one of each other there.
std::string PictureDifference(const TArgbImage& Shown, const TArgbImage& Own);

} // namespace e2e
