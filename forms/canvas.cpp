// SPDX-License-Identifier: MIT

#include "forms/canvas.h"

#include <algorithm>
#include <compare>
#include <cstdlib>

namespace forms {

namespace {

// For |Value| < 2^32.
uint64_t Square(int64_t Value) {
    const auto Magnitude = static_cast<uint64_t>(Value < 0 ? -Value : Value);
    return Magnitude * Magnitude;
}

// floor(Step * Delta / Steps + 1/2), exactly, for 0 <= Step < Steps < 2^32 and |Delta| <= Steps:
// the product's magnitude fits 64 bits, and its remainder settles the half.
int64_t RoundedShare(int64_t Step, int64_t Delta, int64_t Steps) {
    const uint64_t Product = static_cast<uint64_t>(Step) * static_cast<uint64_t>(std::llabs(Delta));
    const auto Divisor = static_cast<uint64_t>(Steps);
    const auto Quotient = static_cast<int64_t>(Product / Divisor);
    const uint64_t TwiceRemainder = 2 * (Product % Divisor);
    if (Delta >= 0)
        return Quotient + (TwiceRemainder >= Divisor ? 1 : 0);
    return -Quotient - (TwiceRemainder > Divisor ? 1 : 0);
}

// An unsigned 128-bit value, as far as the ellipse rule needs one: made by multiplying two 64-bit
// values, and compared.
struct TWide {
    uint64_t High;
    uint64_t Low;
    auto operator<=>(const TWide&) const = default;
};

// A * B exactly, from the products of their 32-bit halves.
TWide Multiply(uint64_t A, uint64_t B) {
    constexpr uint64_t Half = 0xFFFFFFFF;
    const uint64_t LowLow = (A & Half) * (B & Half);
    const uint64_t HighLow = (A >> 32) * (B & Half);
    const uint64_t LowHigh = (A & Half) * (B >> 32);
    const uint64_t Middle = (LowLow >> 32) + (HighLow & Half) + (LowHigh & Half);
    return {(A >> 32) * (B >> 32) + (HighLow >> 32) + (LowHigh >> 32) + (Middle >> 32),
            (Middle << 32) | (LowLow & Half)};
}

// Grows to the bounding box of the pixels drawn into it.
class TTouchedArea {
public:
    void Add(int32_t X, int32_t Y) {
        Area = Empty() ? TRect{X, Y, X + 1, Y + 1}
                       : TRect{std::min(Area.Left, X), std::min(Area.Top, Y),
                               std::max(Area.Right, X + 1), std::max(Area.Bottom, Y + 1)};
    }
    bool Empty() const { return Area.Right <= Area.Left; }
    const TRect& Get() const { return Area; }

private:
    TRect Area;
};

} // namespace

void TCanvas::LineTo(int32_t X, int32_t Y) {
    const TPoint From = PenPos;
    PenPos = {X, Y};

    const int64_t DeltaX = int64_t{X} - From.X;
    const int64_t DeltaY = int64_t{Y} - From.Y;
    const bool XMajor = std::llabs(DeltaX) >= std::llabs(DeltaY);
    const int64_t Steps = std::max(std::llabs(DeltaX), std::llabs(DeltaY));
    if (Steps == 0)
        return;

    const int64_t MajorStart = XMajor ? From.X : From.Y;
    const int64_t MajorStep = (XMajor ? DeltaX : DeltaY) > 0 ? 1 : -1;
    const int64_t MajorLimit = XMajor ? Surface.Width() : Surface.Height();
    const int64_t MinorStart = XMajor ? From.Y : From.X;
    const int64_t MinorDelta = XMajor ? DeltaY : DeltaX;
    const int64_t MinorLimit = XMajor ? Surface.Height() : Surface.Width();

    // Only the steps whose major coordinate lies on the surface are visited.
    int64_t First = 0;
    int64_t Last = Steps - 1;
    if (MajorStep > 0) {
        First = std::max(First, -MajorStart);
        Last = std::min(Last, MajorLimit - 1 - MajorStart);
    } else {
        First = std::max(First, MajorStart - (MajorLimit - 1));
        Last = std::min(Last, MajorStart);
    }

    const uint32_t Pixel = Surface.PixelOf(Pen.Color);
    TTouchedArea Touched;
    for (int64_t Step = First; Step <= Last; ++Step) {
        const int64_t Minor = MinorStart + RoundedShare(Step, MinorDelta, Steps);
        if (Minor < 0 || Minor >= MinorLimit)
            continue;
        const auto Major = static_cast<int32_t>(MajorStart + Step * MajorStep);
        const auto PixelX = XMajor ? Major : static_cast<int32_t>(Minor);
        const auto PixelY = XMajor ? static_cast<int32_t>(Minor) : Major;
        Surface.Scanline(PixelY)[PixelX] = Pixel;
        Touched.Add(PixelX, PixelY);
    }
    if (!Touched.Empty())
        Surface.Changed(Touched.Get());
    Surface.DrewLine(From, PenPos);
}

void TCanvas::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    const int64_t BoxWidth = int64_t{X2} - X1;
    const int64_t BoxHeight = int64_t{Y2} - Y1;
    if (BoxWidth <= 0 || BoxHeight <= 0)
        return;

    // In half-pixel units from the box's centre: |dx| < BoxWidth and |dy| < BoxHeight, so every
    // square fits 64 bits, and their products are compared in 128.
    const uint64_t WidthSquared = Square(BoxWidth);
    const uint64_t HeightSquared = Square(BoxHeight);
    const auto Covers = [&](int64_t PixelX, int64_t PixelY) {
        if (PixelX < X1 || PixelX >= X2 || PixelY < Y1 || PixelY >= Y2)
            return false;
        const int64_t HalfX = 2 * (PixelX - X1) + 1 - BoxWidth;
        const int64_t HalfY = 2 * (PixelY - Y1) + 1 - BoxHeight;
        return Multiply(Square(HalfX), HeightSquared) <=
               Multiply(WidthSquared, HeightSquared - Square(HalfY));
    };

    const auto Left = static_cast<int32_t>(std::max<int64_t>(X1, 0));
    const auto Right = static_cast<int32_t>(std::min<int64_t>(X2, Surface.Width()));
    const auto Top = static_cast<int32_t>(std::max<int64_t>(Y1, 0));
    const auto Bottom = static_cast<int32_t>(std::min<int64_t>(Y2, Surface.Height()));

    const uint32_t Outline = Surface.PixelOf(Pen.Color);
    const uint32_t Fill = Surface.PixelOf(Brush.Color);
    TTouchedArea Touched;
    for (int32_t PixelY = Top; PixelY < Bottom; ++PixelY) {
        uint32_t* const Row = Surface.Scanline(PixelY);
        for (int32_t PixelX = Left; PixelX < Right; ++PixelX) {
            if (!Covers(PixelX, PixelY))
                continue;
            const bool Edge =
                !Covers(int64_t{PixelX} - 1, PixelY) || !Covers(int64_t{PixelX} + 1, PixelY) ||
                !Covers(PixelX, int64_t{PixelY} - 1) || !Covers(PixelX, int64_t{PixelY} + 1);
            Row[PixelX] = Edge ? Outline : Fill;
            Touched.Add(PixelX, PixelY);
        }
    }
    if (!Touched.Empty())
        Surface.Changed(Touched.Get());
    Surface.DrewEllipse({X1, Y1, X2, Y2});
}

} // namespace forms
