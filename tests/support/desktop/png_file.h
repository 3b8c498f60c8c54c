// SPDX-License-Identifier: MIT

#pragma once

#include "argb_image.h"
#include "forms/bitmap.h"

#include <string>

namespace e2e {

// Writes the bitmap as an RGB PNG file.
void WritePng(const forms::TBitmap& Pixels, const std::string& Path);
// Reads a PNG file of any format as ARGB.
TArgbImage ReadPng(const std::string& Path);

} // namespace e2e
