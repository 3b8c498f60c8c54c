// SPDX-License-Identifier: MIT

#include "case_name.h"
#include "forms/bitmap.h"
#include "forms/canvas.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace forms;

namespace {

// Draws ellipses and lines through TCanvas and compares the pixels left on a surface, or what the
// canvas told the surface, with expected values. Surfaces start out white, and the helpers take
// each pixel of another colour as drawn, so a test that reads them must not draw in white. Most
// tests use a plain TBitmap; two surfaces of the tests' own wrap one, to record the canvas's
// reports or to store colours in another byte order. Lines need MoveTo before LineTo, as LineTo
// starts at the pen position and moves it.
constexpr TColor White = 0xFFFFFF;

// A surface that records the areas the canvas reports as changed, and the figures it tells of.
class TRecordingBitmap final : public TPixelSurface {
public:
    TRecordingBitmap(int32_t Width, int32_t Height) : Pixels(Width, Height, White) {}
    int32_t Width() const override { return Pixels.Width(); }
    int32_t Height() const override { return Pixels.Height(); }
    uint32_t* Scanline(int32_t Y) override { return Pixels.Scanline(Y); }
    void Changed(const TRect& Area) override { ChangedAreas.push_back(Area); }
    void DrewLine(TPoint From, TPoint To) override { Lines.push_back({From, To}); }
    void DrewEllipse(const TRect& Box) override { Ellipses.push_back(Box); }

    TBitmap Pixels;
    std::vector<TRect> ChangedAreas;
    std::vector<std::pair<TPoint, TPoint>> Lines;
    std::vector<TRect> Ellipses;
};

// Scans row by row, so the result is ordered by Y, then X, whatever order the pixels were drawn
// in. Lists compared with it need the same order.
std::vector<TPoint> DrawnPixels(const TBitmap& Bitmap) {
    std::vector<TPoint> Drawn;
    for (int32_t Y = 0; Y < Bitmap.Height(); ++Y)
        for (int32_t X = 0; X < Bitmap.Width(); ++X)
            if (Bitmap.Pixel(X, Y) != White)
                Drawn.push_back({X, Y});
    return Drawn;
}

// Brings a list written in drawing order into the scan order of DrawnPixels: the northward line
// from (5, 5) then begins with (5, 2).
std::vector<TPoint> Sorted(std::vector<TPoint> Points) {
    std::sort(Points.begin(), Points.end(),
              [](TPoint A, TPoint B) { return A.Y != B.Y ? A.Y < B.Y : A.X < B.X; });
    return Points;
}

// One character a pixel: '.' untouched, 'o' pen, '#' brush.
std::string Picture(const TBitmap& Bitmap, TColor PenColor) {
    std::string Text;
    for (int32_t Y = 0; Y < Bitmap.Height(); ++Y) {
        for (int32_t X = 0; X < Bitmap.Width(); ++X) {
            const TColor Pixel = Bitmap.Pixel(X, Y);
            Text += Pixel == White ? '.' : Pixel == PenColor ? 'o' : '#';
        }
        Text += '\n';
    }
    return Text;
}

} // namespace

namespace {

struct TEllipseCase {
    const char* Name;
    int32_t Width, Height; // of the surface
    // X2 and Y2 lie just outside the figure: the box 0, 0, 8, 5 covers columns 0 to 7 and rows 0
    // to 4, so the picture's ninth column and sixth row stay untouched.
    int32_t X1, Y1, X2, Y2;
    const char* Picture;
};

class CanvasEllipse : public testing::TestWithParam<TEllipseCase> {};

const TEllipseCase EllipseCases[] = {
    {"DotIsAFilledDiscInsideItsSixBySixBox", 8, 8, 1, 1, 7, 7,
     "........\n"
     "..oooo..\n"
     ".o####o.\n"
     ".o####o.\n"
     ".o####o.\n"
     ".o####o.\n"
     "..oooo..\n"
     "........\n"},
    {"RightColumnAndBottomRowOutside", 9, 6, 0, 0, 8, 5,
     "..oooo...\n"
     "oo####oo.\n"
     "o######o.\n"
     "oo####oo.\n"
     "..oooo...\n"
     ".........\n"},
};

} // namespace

TEST_P(CanvasEllipse, OutlinesWithThePenAndFillsWithTheBrush) {
    const TEllipseCase& Case = GetParam();
    TBitmap Bitmap(Case.Width, Case.Height, White);
    TCanvas Canvas(Bitmap);
    Canvas.Pen.Color = clRed;
    Canvas.Brush.Color = clGreen;
    Canvas.Ellipse(Case.X1, Case.Y1, Case.X2, Case.Y2);
    EXPECT_EQ(Picture(Bitmap, clRed), Case.Picture);
}

INSTANTIATE_TEST_SUITE_P(, CanvasEllipse, testing::ValuesIn(EllipseCases), CaseName<TEllipseCase>);

namespace {

struct TBoxCase {
    const char* Name;
    int32_t X1, Y1, X2, Y2;
};

class CanvasEmptyEllipse : public testing::TestWithParam<TBoxCase> {};

// The last width is -2147483646 - 2147483644 = -4294967290, and adding 2^32 gives 6. Edges must be
// compared, or subtracted in 64 bits, for the box to count as empty.
const TBoxCase EmptyBoxes[] = {
    {"NoWidth", 2, 2, 2, 6},
    {"NoHeight", 2, 2, 6, 2},
    {"RightEdgeLeftOfTheLeft", 6, 2, 2, 6},
    // A width that would wrap to 6 in 32 bits.
    {"WidthBeyond32Bits", INT32_MAX - 3, 2, INT32_MIN + 2, 6},
};

} // namespace

TEST_P(CanvasEmptyEllipse, DrawsNothing) {
    const TBoxCase& Box = GetParam();
    TBitmap Bitmap(8, 8, White);
    TCanvas Canvas(Bitmap);
    Canvas.Ellipse(Box.X1, Box.Y1, Box.X2, Box.Y2);
    EXPECT_TRUE(DrawnPixels(Bitmap).empty());
}

INSTANTIATE_TEST_SUITE_P(, CanvasEmptyEllipse, testing::ValuesIn(EmptyBoxes), CaseName<TBoxCase>);

namespace {

struct TLineCase {
    const char* Name;
    TPoint To; // from (5, 5)
    // In drawing order from the start. Where the line passes midway between two pixels, the one
    // with the greater coordinate is taken, whichever way the line runs: towards (9, 7), x = 6
    // gives y = 5.5 and so 6; towards (9, 3), x = 6 gives y = 4.5 and so 5.
    std::vector<TPoint> Pixels;
};

class CanvasLine : public testing::TestWithParam<TLineCase> {};

// y grows downward: south is down the surface.
const TLineCase Octants[] = {
    {"EastSouthEast", {9, 7}, {{5, 5}, {6, 6}, {7, 6}, {8, 7}}},
    {"SouthSouthEast", {7, 9}, {{5, 5}, {6, 6}, {6, 7}, {7, 8}}},
    {"SouthSouthWest", {3, 9}, {{5, 5}, {5, 6}, {4, 7}, {4, 8}}},
    {"WestSouthWest", {1, 7}, {{5, 5}, {4, 6}, {3, 6}, {2, 7}}},
    {"WestNorthWest", {1, 3}, {{5, 5}, {4, 5}, {3, 4}, {2, 4}}},
    {"NorthNorthWest", {3, 1}, {{5, 5}, {5, 4}, {4, 3}, {4, 2}}},
    {"NorthNorthEast", {7, 1}, {{5, 5}, {6, 4}, {6, 3}, {7, 2}}},
    {"EastNorthEast", {9, 3}, {{5, 5}, {6, 5}, {7, 4}, {8, 4}}},
    {"East", {9, 5}, {{5, 5}, {6, 5}, {7, 5}, {8, 5}}},
    {"North", {5, 1}, {{5, 5}, {5, 4}, {5, 3}, {5, 2}}},
    {"SouthEastDiagonal", {8, 8}, {{5, 5}, {6, 6}, {7, 7}}},
    {"NoLength", {5, 5}, {}},
};

} // namespace

TEST_P(CanvasLine, DrawsEachOctantWithoutItsEndPixel) {
    const TLineCase& Case = GetParam();
    TBitmap Bitmap(11, 11, White);
    TCanvas Canvas(Bitmap);
    Canvas.MoveTo(5, 5);
    Canvas.LineTo(Case.To.X, Case.To.Y);
    EXPECT_EQ(DrawnPixels(Bitmap), Sorted(Case.Pixels));
    // The pen ends on the very pixel the line left out, so a following LineTo would start by
    // drawing it.
    EXPECT_EQ(Canvas.GetPenPos(), Case.To);
}

INSTANTIATE_TEST_SUITE_P(, CanvasLine, testing::ValuesIn(Octants), CaseName<TLineCase>);

namespace {

struct TClippedCase {
    const char* Name;
    TPoint From, To;
};

class CanvasClippedLine : public testing::TestWithParam<TClippedCase> {};

// On a 40 x 40 surface.
const TClippedCase CanvasClippedLines[] = {
    {"InFromTheLeftOutOnTheRight", {-37, -5}, {50, 31}},
    {"FromBelowRightToAboveLeft", {45, 70}, {-20, -13}},
    {"BetweenPointsJustOutsideTwoCorners", {-1, 39}, {39, -1}},
    {"SteepAcrossTopAndBottom", {13, -90}, {27, 130}},
};

} // namespace

// Clipping must not change the rounding along the line: a line restarted from a rounded point on
// the edge could step to the next row or column at other places.
TEST_P(CanvasClippedLine, DrawsTheSamePixelsAsUnclipped) {
    // The same line inside a 240 x 240 surface, shifted by (100, 100).
    const TClippedCase& Line = GetParam();
    TBitmap Small(40, 40, White);
    TCanvas SmallCanvas(Small);
    SmallCanvas.MoveTo(Line.From.X, Line.From.Y);
    SmallCanvas.LineTo(Line.To.X, Line.To.Y);

    // Shifted by 100, the end points of these cases lie between 10 and 230, so nothing is clipped
    // here. A new case must keep to that, or the reference would be clipped as well.
    TBitmap Large(240, 240, White);
    TCanvas LargeCanvas(Large);
    LargeCanvas.MoveTo(Line.From.X + 100, Line.From.Y + 100);
    LargeCanvas.LineTo(Line.To.X + 100, Line.To.Y + 100);
    std::vector<TPoint> Visible;
    for (const TPoint P : DrawnPixels(Large))
        if (P.X >= 100 && P.X < 140 && P.Y >= 100 && P.Y < 140)
            Visible.push_back({P.X - 100, P.Y - 100});

    // Without this, a line that misses the small surface would pass by comparing two empty lists.
    EXPECT_FALSE(Visible.empty());
    EXPECT_EQ(DrawnPixels(Small), Visible);
}

INSTANTIATE_TEST_SUITE_P(, CanvasClippedLine, testing::ValuesIn(CanvasClippedLines),
                         CaseName<TClippedCase>);

// Spans here reach 2^32 - 1, more than 32-bit signed arithmetic holds. The order of drawing
// matters: the ellipse covers the diagonal drawn before it, and the line along row 3 comes last so
// that it shows on the fill. The brush keeps its default, black.
TEST(Canvas, FiguresFromTheEdgesOfTheCoordinateRangeStayDefined) {
    TBitmap Bitmap(16, 16, White);
    TCanvas Canvas(Bitmap);
    Canvas.Pen.Color = clRed;
    Canvas.MoveTo(INT32_MIN, INT32_MIN);
    Canvas.LineTo(INT32_MAX, INT32_MAX);
    Canvas.Ellipse(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    Canvas.MoveTo(INT32_MAX, 3);
    Canvas.LineTo(INT32_MIN, 3);
    // The giant ellipse fills the whole surface, with no outline in sight; the last line crosses
    // it.
    EXPECT_EQ(DrawnPixels(Bitmap).size(), 16u * 16u);
    for (int32_t X = 0; X < 16; ++X) {
        EXPECT_EQ(Bitmap.Pixel(X, 3), clRed);
        EXPECT_EQ(Bitmap.Pixel(X, 4), clBlack);
    }
}

TEST(Canvas, ReportsTheAreaOfEachFigure) {
    TRecordingBitmap Surface(20, 20);
    TCanvas Canvas(Surface);
    Canvas.Ellipse(-3, 4, 3, 10);
    Canvas.MoveTo(2, 15);
    Canvas.LineTo(30, 12);
    Canvas.MoveTo(-5, -5);
    Canvas.LineTo(-1, -1);
    // Areas are clipped to the surface, with right and bottom edges exclusive. The line to (30,
    // 12) leaves the surface after x = 19, where y = 15 - 3 * 17 / 28, about 13.2, so its rows are
    // 13 to 15. The line wholly outside reports nothing.
    const std::vector<TRect> Expected = {{0, 4, 3, 10}, {2, 13, 20, 16}};
    EXPECT_EQ(Surface.ChangedAreas, Expected);
}

// As asked, also where the surface shows none of it; a figure that covers no pixel is no figure.
TEST(Canvas, TellsOfEachFigureAsItWasAsked) {
    TRecordingBitmap Surface(20, 20);
    TCanvas Canvas(Surface);
    Canvas.Ellipse(-3, 4, 3, 10);
    Canvas.Ellipse(30, 30, 36, 36);
    // This box has no width and the next has its bottom above its top, so neither is told of,
    // unlike the one at (30, 30), which has a size but lies off the surface.
    Canvas.Ellipse(5, 5, 5, 9);
    Canvas.Ellipse(5, 5, 9, 4);
    Canvas.MoveTo(2, 15);
    Canvas.LineTo(30, 12);
    Canvas.MoveTo(-5, -5);
    Canvas.LineTo(-1, -1);
    // The pen already stands at (-1, -1), so this line has no length and must not be told of.
    Canvas.LineTo(-1, -1);
    const std::vector<TRect> Ellipses = {{-3, 4, 3, 10}, {30, 30, 36, 36}};
    EXPECT_EQ(Surface.Ellipses, Ellipses);
    const std::vector<std::pair<TPoint, TPoint>> Lines = {{{2, 15}, {30, 12}},
                                                          {{-5, -5}, {-1, -1}}};
    EXPECT_EQ(Surface.Lines, Lines);
}

// A surface whose words hold red in the lowest byte, as a browser's image data does.
class TRedFirstBitmap final : public TPixelSurface {
public:
    TRedFirstBitmap(int32_t Width, int32_t Height) : Pixels(Width, Height, White) {}
    int32_t Width() const override { return Pixels.Width(); }
    int32_t Height() const override { return Pixels.Height(); }
    uint32_t* Scanline(int32_t Y) override { return Pixels.Scanline(Y); }
    void Changed(const TRect&) override {}
    // Swaps the red and blue bytes, keeps green in place and sets the top byte: 0x123456 becomes
    // 0xFF563412. The canvas has to pass each pen and brush colour through this before writing to
    // a scanline.
    uint32_t PixelOf(TColor Color) const override {
        return 0xFF000000u | (Color & 0xFFu) << 16 | (Color & 0xFF00u) | (Color >> 16 & 0xFFu);
    }

    TBitmap Pixels;
};

TEST(Canvas, WritesEachColourInTheSurfacesOwnByteOrder) {
    TRedFirstBitmap Surface(12, 12);
    TCanvas Canvas(Surface);
    Canvas.Pen.Color = 0x123456;
    Canvas.Brush.Color = 0xABCDEF;
    Canvas.Ellipse(0, 0, 8, 8);
    Canvas.Pen.Color = 0x00FF80;
    Canvas.MoveTo(0, 10);
    Canvas.LineTo(12, 10);
    // Reads the raw words, as Pixels.Pixel would take them to be in the bitmap's own order. Column
    // 3 of row 0 is on the top outline of the 8 x 8 ellipse.
    EXPECT_EQ(Surface.Scanline(0)[3], 0xFF563412u) << "the outline";
    EXPECT_EQ(Surface.Scanline(4)[4], 0xFFEFCDABu) << "the fill";
    // Column 11 is the line's last pixel, since its end at x = 12 is left out.
    EXPECT_EQ(Surface.Scanline(10)[11], 0xFF80FF00u) << "the line";
    EXPECT_EQ(Surface.Scanline(11)[0], 0xFFFFFFFFu) << "untouched";
}
