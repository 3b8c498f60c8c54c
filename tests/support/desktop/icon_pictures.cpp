// SPDX-License-Identifier: MIT

#include "icon_pictures.h"

#include "png_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace e2e {

namespace {

// Scales each colour by alpha / 255, the 127 rounding to the nearest: 0x80FF0000 has alpha 128,
// and (255 * 128 + 127) / 255 = 128, giving 0x80800000. At alpha 0 the result is 0, so the colours
// of fully transparent pixels do not count.
uint32_t Premultiplied(uint32_t Argb) {
    const uint32_t Alpha = Argb >> 24;
    uint32_t Result = Argb & 0xFF000000u;
    for (const int Shift : {16, 8, 0})
        Result |= (((Argb >> Shift & 0xFFu) * Alpha + 127) / 255) << Shift;
    return Result;
}

bool SamePixel(uint32_t Shown, uint32_t Own) {
    const uint32_t A = Premultiplied(Shown), B = Premultiplied(Own);
    // Alpha is compared as well, with the same allowance of one.
    for (const int Shift : {24, 16, 8, 0}) {
        const int Difference =
            static_cast<int>(A >> Shift & 0xFFu) - static_cast<int>(B >> Shift & 0xFFu);
        if (Difference < -1 || Difference > 1)
            return false;
    }
    return true;
}

} // namespace

std::map<int32_t, TArgbImage> OwnIcon() {
    const std::regex Name("triangle-([0-9]+)\\.png");
    std::map<int32_t, TArgbImage> Pictures;
    for (const auto& File : std::filesystem::directory_iterator(TRIANGLE_ICON_DIRECTORY)) {
        std::smatch Size;
        const std::string FileName = File.path().filename().string();
        // The whole name must match, so other files in the directory are passed over; the digits
        // become the key.
        if (std::regex_match(FileName, Size, Name))
            Pictures.emplace(std::stoi(Size[1]), ReadPng(File.path().string()));
    }
    EXPECT_FALSE(Pictures.empty()) << "no pictures of our icon in " << TRIANGLE_ICON_DIRECTORY;
    return Pictures;
}

std::string PictureDifference(const TArgbImage& Shown, const TArgbImage& Own) {
    std::ostringstream Text;
    // Checked first because the loop below uses one index for both pixel arrays.
    if (Shown.Width != Own.Width || Shown.Height != Own.Height) {
        Text << Shown.Width << " x " << Shown.Height << " where ours is " << Own.Width << " x "
             << Own.Height;
        return Text.str();
    }
    for (size_t At = 0; At < Own.Pixels.size(); ++At)
        if (!SamePixel(Shown.Pixels[At], Own.Pixels[At])) {
            // Pixels run row by row: at width 16, index 35 is (3, 2). std::hex comes after the
            // coordinates, which stay decimal.
            Text << "the " << Own.Width << " x " << Own.Height << " picture at ("
                 << At % static_cast<size_t>(Own.Width) << ", "
                 << At / static_cast<size_t>(Own.Width) << ") is " << std::hex << Shown.Pixels[At]
                 << " where ours is " << Own.Pixels[At];
            return Text.str();
        }
    return {};
}

} // namespace e2e
