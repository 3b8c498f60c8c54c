// SPDX-License-Identifier: MIT

#include "picture.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace e2e {

namespace {

// Draws the pictures that tests expect and compares them with what the screen shows. The figure
// methods work through one canvas on the picture's own bitmap and return the picture, so calls
// chain and later figures paint over earlier ones. Difference compares pixel for pixel, while
// RoughDifference accepts blended colours and small shifts by searching around each pixel in both
// directions. The comparisons return an empty string for a match, so callers can poll until the
// text is empty.
bool Inside(const forms::TRect& Area, int32_t X, int32_t Y) {
    return X >= Area.Left && X < Area.Right && Y >= Area.Top && Y < Area.Bottom;
}

} // namespace

TPicture::TPicture(int32_t Width, int32_t Height, forms::TColor ABackground)
    : Background(ABackground), Pixels(Width, Height, ABackground) {}

// Pen and brush are both set each time because Line leaves the pen in its own colour, which would
// otherwise outline the next dot.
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

// The order decides which figure wins where they overlap: the green line crosses the dots of A and
// B, the dot of F covers the green line, and the red line comes last.
TPicture& TPicture::Triangle(forms::TPoint A, forms::TPoint B, forms::TPoint C, forms::TPoint F) {
    return Dot(A).Dot(B).Line(forms::clGreen, A, B).Dot(C).Dot(F).Line(forms::clRed, C, F);
}

// The loops clip Area to the bitmap, so an area partly or wholly outside is fine. Right and Bottom
// are excluded: {10, 10, 20, 20} resets 100 pixels.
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
    // Sizes must match before the loop, which reads Expected at Actual's coordinates.
    if (Actual.Width() != Expected.Width() || Actual.Height() != Expected.Height()) {
        Text << std::dec << "the area is " << Actual.Width() << " x " << Actual.Height()
             << " pixels instead of " << Expected.Width() << " x " << Expected.Height();
        return Text.str();
    }
    long Count = 0;
    // Count++ stands last in the condition, so it counts just the differing pixels outside
    // Ignored, and only the first of them is written to Text. The default Ignored has Left equal
    // to Right and so contains no pixel.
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

namespace {

// Whether a blend of Colour with the background could show as Pixel.
bool OfKind(forms::TColor Pixel, forms::TColor Colour) {
    const auto Channel = [](forms::TColor From, int Shift) {
        return static_cast<int>((From >> Shift) & 0xFF);
    };
    const int R = Channel(Pixel, 16), G = Channel(Pixel, 8), B = Channel(Pixel, 0);
    // For green and red, the channel must lead both others by 32: G = 140 with R = 90 and B = 100
    // passes, G = 130 does not. For black, no channel may exceed 255 - 96 = 159.
    constexpr int Margin = 32;
    switch (Colour) {
    case forms::clGreen:
        return G >= std::max(R, B) + Margin;
    case forms::clRed:
        return R >= std::max(G, B) + Margin;
    default: // black
        return std::max({R, G, B}) <= 0xFF - 3 * Margin;
    }
}

// Whether some pixel of Picture within Reach of (X, Y) passes Test.
template <typename TTest>
bool Near(const forms::TBitmap& Picture, int32_t X, int32_t Y, TTest Test) {
    // The search covers up to 5 x 5 pixels, clipped at the picture's edges to 3 x 3 in a corner.
    constexpr int32_t Reach = 2;
    for (int32_t NearY = std::max(Y - Reach, 0); NearY <= std::min(Y + Reach, Picture.Height() - 1);
         ++NearY)
        for (int32_t NearX = std::max(X - Reach, 0);
             NearX <= std::min(X + Reach, Picture.Width() - 1); ++NearX)
            if (Test(Picture.Pixel(NearX, NearY)))
                return true;
    return false;
}

std::string At(int32_t X, int32_t Y) {
    std::ostringstream Text;
    Text << "(" << X << ", " << Y << ")";
    return Text.str();
}

} // namespace

std::string RoughDifference(const forms::TBitmap& Actual, const forms::TBitmap& Expected,
                            forms::TColor Background) {
    if (Actual.Width() != Expected.Width() || Actual.Height() != Expected.Height())
        return Difference(Actual, Expected);
    long Missing = 0, Stray = 0;
    std::string First;
    for (int32_t Y = 0; Y < Actual.Height(); ++Y)
        for (int32_t X = 0; X < Actual.Width(); ++X) {
            const forms::TColor Figure = Expected.Pixel(X, Y);
            // Missing++ runs before First.empty() is asked, so a pixel is counted even when a
            // stray one was already reported as the first.
            if (Figure != Background &&
                !Near(Actual, X, Y, [&](forms::TColor Pixel) { return OfKind(Pixel, Figure); }) &&
                Missing++ == 0 && First.empty())
                First = "nothing like the figure's pixel at " + At(X, Y);
            if (Actual.Pixel(X, Y) != Background &&
                !Near(Expected, X, Y, [&](forms::TColor Pixel) { return Pixel != Background; }) &&
                Stray++ == 0 && First.empty())
                First = "a stray pixel at " + At(X, Y);
        }
    if (Missing == 0 && Stray == 0)
        return "";
    return std::to_string(Missing) + " figure pixels missing and " + std::to_string(Stray) +
           " stray pixels, the first " + First;
}

std::string NotOfColour(const forms::TBitmap& Actual, forms::TColor Colour) {
    // The plain bitmap takes Actual's size, so only colours can differ.
    return Difference(Actual, forms::TBitmap(Actual.Width(), Actual.Height(), Colour));
}

} // namespace e2e
