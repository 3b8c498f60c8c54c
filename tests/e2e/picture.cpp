// SPDX-License-Identifier: MIT

#include "picture.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace e2e {

namespace {

bool Inside(const forms::TRect& Area, int32_t X, int32_t Y) {
    return X >= Area.Left && X < Area.Right && Y >= Area.Top && Y < Area.Bottom;
}

} // namespace

TPicture::TPicture(int32_t Width, int32_t Height, forms::TColor ABackground)
    : Background(ABackground), Pixels(Width, Height, ABackground) {}

TPicture& TPicture::Dot(forms::TPoint At) {
    Canvas.Pen.Color = forms::clBlack;
    Canvas.Brush.Color = forms::clBlack;
    Canvas.Ellipse(At.X - 3, At.Y - 3, At.X + 3, At.Y + 3);
    return *this;
}

TPicture& TPicture::Line(forms::TColor Color, forms::TPoint From, forms::TPoint To) {
    Canvas.Pen.Color = Color;
    Canvas.MoveTo(From.X, From.Y);
    Canvas.LineTo(To.X, To.Y);
    return *this;
}

TPicture& TPicture::Triangle(forms::TPoint A, forms::TPoint B, forms::TPoint C, forms::TPoint F) {
    return Dot(A).Dot(B).Line(forms::clGreen, A, B).Dot(C).Dot(F).Line(forms::clRed, C, F);
}

TPicture& TPicture::Erase(const forms::TRect& Area) {
    for (int32_t Y = std::max(Area.Top, 0); Y < std::min(Area.Bottom, Pixels.Height()); ++Y)
        for (int32_t X = std::max(Area.Left, 0); X < std::min(Area.Right, Pixels.Width()); ++X)
            Pixels.Scanline(Y)[X] = 0xFF000000u | Background;
    return *this;
}

std::string Difference(const forms::TBitmap& Actual, const forms::TBitmap& Expected,
                       const forms::TRect& Ignored) {
    std::ostringstream Text;
    Text << std::hex << std::uppercase << std::setfill('0');
    if (Actual.Width() != Expected.Width() || Actual.Height() != Expected.Height()) {
        Text << std::dec << "the area is " << Actual.Width() << " x " << Actual.Height()
             << " pixels instead of " << Expected.Width() << " x " << Expected.Height();
        return Text.str();
    }
    long Count = 0;
    for (int32_t Y = 0; Y < Actual.Height(); ++Y)
        for (int32_t X = 0; X < Actual.Width(); ++X)
            if (!Inside(Ignored, X, Y) && Actual.Pixel(X, Y) != Expected.Pixel(X, Y) &&
                Count++ == 0)
                Text << std::dec << "(" << X << ", " << Y << ") shows " << std::hex << std::setw(6)
                     << Actual.Pixel(X, Y) << " instead of " << std::setw(6)
                     << Expected.Pixel(X, Y);
    if (Count == 0)
        return "";
    return std::to_string(Count) + " pixels differ, the first at " + Text.str();
}

std::string NotOfColour(const forms::TBitmap& Actual, forms::TColor Colour) {
    return Difference(Actual, forms::TBitmap(Actual.Width(), Actual.Height(), Colour));
}

} // namespace e2e
