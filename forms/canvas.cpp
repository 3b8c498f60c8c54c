// SPDX-License-Identifier: MIT

#include "canvas.h"

#include <algorithm>
#include <cstdlib>

namespace forms {

namespace {

// Products of two 33-bit values, which the pixel rules need exactly.
__extension__ typedef __int128 TInt128;
__extension__ typedef unsigned __int128 TUInt128;

// For |Value| < 2^32.
uint64_t Square(int64_t Value) {
    const auto Magnitude = static_cast<uint64_t>(Value < 0 ? -Value : Value);
    return Magnitude * Magnitude;
}

uint32_t PixelOf(TColor Color) {
    return 0xFF000000u | (Color & 0x00FFFFFFu);
}

int64_t FloorDivide(TInt128 Dividend, TInt128 Divisor) {
    TInt128 Quotient = Dividend / Divisor;
    if (Dividend % Divisor != 0 && Dividend < 0)
        --Quotient;
    return static_cast<int64_t>(Quotient);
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

    const uint32_t Pixel = PixelOf(Pen.Color);
    TTouchedArea Touched;
    for (int64_t Step = First; Step <= Last; ++Step) {
        const int64_t Minor =
            MinorStart + FloorDivide(TInt128{2} * Step * MinorDelta + Steps, TInt128{2} * Steps);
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
}

void TCanvas::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    const int64_t BoxWidth = int64_t{X2} - X1;
    const int64_t BoxHeight = int64_t{Y2} - Y1;
    if (BoxWidth <= 0 || BoxHeight <= 0)
        return;

    // In half-pixel units from the box's centre: |dx| < BoxWidth and |dy| < BoxHeight, so every
    // square fits 64 bits and every product 128.
    const uint64_t WidthSquared = Square(BoxWidth);
    const uint64_t HeightSquared = Square(BoxHeight);
    const auto Covers = [&](int64_t PixelX, int64_t PixelY) {
        if (PixelX < X1 || PixelX >= X2 || PixelY < Y1 || PixelY >= Y2)
            return false;
        const int64_t HalfX = 2 * (PixelX - X1) + 1 - BoxWidth;
        const int64_t HalfY = 2 * (PixelY - Y1) + 1 - BoxHeight;
        return TUInt128{Square(HalfX)} * HeightSquared <=
               TUInt128{WidthSquared} * (HeightSquared - Square(HalfY));
    };

    const auto Left = static_cast<int32_t>(std::max<int64_t>(X1, 0));
    const auto Right = static_cast<int32_t>(std::min<int64_t>(X2, Surface.Width()));
    const auto Top = static_cast<int32_t>(std::max<int64_t>(Y1, 0));
    const auto Bottom = static_cast<int32_t>(std::min<int64_t>(Y2, Surface.Height()));

    const uint32_t Outline = PixelOf(Pen.Color);
    const uint32_t Fill = PixelOf(Brush.Color);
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
}

} // namespace forms
