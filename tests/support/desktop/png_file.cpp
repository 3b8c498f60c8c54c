// SPDX-License-Identifier: MIT

#include "png_file.h"

#include <cstdint>
#include <png.h>
#include <stdexcept>
#include <vector>

namespace e2e {

// Converts between pixel images and PNG files with libpng's simplified API, throwing
// std::runtime_error with libpng's message on failure.
void WritePng(const forms::TBitmap& Pixels, const std::string& Path) {
    std::vector<uint8_t> Rgb;
    // The product is formed in size_t, since three bytes per pixel could overflow int32_t.
    Rgb.reserve(size_t{3} * static_cast<size_t>(Pixels.Width()) *
                static_cast<size_t>(Pixels.Height()));
    for (int32_t Y = 0; Y < Pixels.Height(); ++Y)
        for (int32_t X = 0; X < Pixels.Width(); ++X) {
            const forms::TColor Colour = Pixels.Pixel(X, Y);
            Rgb.push_back(static_cast<uint8_t>(Colour >> 16));
            Rgb.push_back(static_cast<uint8_t>(Colour >> 8));
            Rgb.push_back(static_cast<uint8_t>(Colour));
        }
    png_image Image{};
    Image.version = PNG_IMAGE_VERSION;
    Image.width = static_cast<png_uint_32>(Pixels.Width());
    Image.height = static_cast<png_uint_32>(Pixels.Height());
    Image.format = PNG_FORMAT_RGB;
    // The zero stride means tightly packed rows, which is how the loop filled Rgb.
    if (!png_image_write_to_file(&Image, Path.c_str(), 0, Rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + Path + ": " + Image.message);
}

TArgbImage ReadPng(const std::string& Path) {
    png_image Image{};
    Image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&Image, Path.c_str()))
        throw std::runtime_error("cannot read " + Path + ": " + Image.message);
    // The format is set after the header is read, because that call fills in the file's own
    // format, and before PNG_IMAGE_SIZE, which depends on it. libpng then converts to four bytes
    // per pixel.
    Image.format = PNG_FORMAT_ARGB;
    std::vector<uint8_t> Argb(PNG_IMAGE_SIZE(Image));
    if (!png_image_finish_read(&Image, nullptr, Argb.data(), 0, nullptr))
        throw std::runtime_error("cannot read " + Path + ": " + Image.message);
    TArgbImage Result{static_cast<int32_t>(Image.width), static_cast<int32_t>(Image.height), {}};
    // The bytes come as A, R, G, B, so FF 12 34 56 becomes 0xFF123456 whatever the machine's byte
    // order.
    for (size_t At = 0; At + 3 < Argb.size(); At += 4)
        Result.Pixels.push_back(uint32_t{Argb[At]} << 24 | uint32_t{Argb[At + 1]} << 16 |
                                uint32_t{Argb[At + 2]} << 8 | Argb[At + 3]);
    return Result;
}

} // namespace e2e
