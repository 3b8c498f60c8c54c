// SPDX-License-Identifier: MIT

// Feeds the press cycle arbitrary presses, anywhere in the 32-bit plane, and checks after each one
// the error, the record, the window's pixels and the floating-point environment against a model of
// the cycle written from what the cycle must do.
#include "construction/construction_state.h"
#include "construction/line_arithmetic.h"
#include "construction/math_error.h"
#include "construction/press_sequence.h"
#include "construction/wrapping.h"
#include "float_environment.h"
#include "forms/memory_surface.h"
#include "same_record.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using namespace construction;

namespace {

// Small: its pixels are compared after every press.
constexpr int32_t Width = 32;
constexpr int32_t Height = 24;
constexpr forms::TColor Background = 0xF0F0F0;

void Require(bool Condition, const char* What) {
    if (!Condition) {
        std::fprintf(stderr, "broken promise: %s\n", What);
        std::abort();
    }
}

// Runs a step, returning its error text or an empty one.
template <class TStep> std::string_view ErrorOf(TStep&& Step) {
    try {
        Step();
    } catch (const EMathError& Error) {
        const std::string_view Text = Error.what();
        Require(Text == DivisionByZeroText || Text == InvalidOperationText || Text == OverflowText,
                "an error with an unknown text");
        return Text == DivisionByZeroText     ? DivisionByZeroText
               : Text == InvalidOperationText ? InvalidOperationText
                                              : OverflowText;
    }
    return {};
}

struct TPoint {
    int32_t X, Y;
};

// Wide enough for the products of 32-bit coordinates' differences with their squares.
__extension__ typedef __int128 TWide;

// Whether X is the x of the foot of the perpendicular from C on the line through B in the
// direction (DX, DY), the 32-bit differences from A, as exact geometry puts it, rounded to a whole
// pixel and kept to its low 32 bits: within half a pixel of it, and the little that the stored
// binary64 values add.
bool IsTheFootsX(TPoint B, int32_t DX, int32_t DY, TPoint C, int32_t X) {
    const TWide Along = TWide{int64_t{C.X} - B.X} * DX + TWide{int64_t{C.Y} - B.Y} * DY;
    const TWide Length = TWide{DX} * DX + TWide{DY} * DY;
    // The foot's x less X, times Length, to within whole turns of 2^32.
    const TWide Turn = Length << 32;
    TWide Off = (TWide{DX} * Along + TWide{int64_t{B.X} - X} * Length) % Turn;
    if (Off > Turn / 2)
        Off -= Turn;
    else if (Off < -Turn / 2)
        Off += Turn;
    return (Off < 0 ? -Off : Off) * 1024 <= 513 * Length;
}

// Whether Y is the y of the point of the line through B in the direction (DX, DY) at the foot's
// stored x, X, as exact geometry puts it, rounded to a whole pixel and kept to its low 32 bits. The
// line's slope and intercept are stored as binary64, which moves the point by up to about 2^-51 of
// the products that make it: that, beside the half pixel of rounding, is allowed.
bool IsTheFootsY(TPoint B, int32_t DX, int32_t DY, int32_t X, int32_t Y) {
    const TWide Run = DX < 0 ? -TWide{DX} : TWide{DX};
    const TWide Turn = Run << 32;
    // The line's y at X less Y, times DX, to within whole turns of 2^32.
    TWide Off = (TWide{B.Y} * DX + TWide{DY} * (TWide{X} - B.X) - TWide{Y} * DX) % Turn;
    if (Off < 0)
        Off = -Off;
    if (Off > Turn / 2)
        Off = Turn - Off;
    const long double Slope = std::fabs(static_cast<long double>(DY) / DX);
    const long double Products =
        (std::fabs(static_cast<long double>(X)) + std::fabs(static_cast<long double>(B.X))) *
            Slope +
        std::fabs(static_cast<long double>(B.Y));
    return static_cast<long double>(Off) <=
           (0.5L + 0x1p-20L + Products * 0x1p-51L) * static_cast<long double>(Run);
}

// The press cycle as its user sees it, and the record as it must then be. A cycle's first three
// presses are A, B and C, each stored as pressed and marked with a black dot; B adds the side AB in
// green, C the dot at its foot F on the line AB and the altitude CF in red; the fourth press leaves
// the window blank. The line AB, with the slope of the perpendiculars, is what the arithmetic makes
// of A and B, and the foot what it makes of C and that line, each step run on the model's own
// record. A and B on one vertical make no line: B fails, dividing by zero (zero by zero where
// A = B) and leaving the line at zero, and C fails in turn after its dot, having stored the
// perpendicular through it and no foot. Every field a press does not store keeps its value.
class TCycleModel {
public:
    // The press at At; the error it must raise, empty for none.
    std::string_view Press(TPoint At) {
        Dot(At);
        if (Cycle.size() == 3) {
            Cycle.clear();
            Expected.PressCount = 0;
            Window.Repaint();
            return {};
        }
        Cycle.push_back(At);
        Expected.PressCount = static_cast<int32_t>(Cycle.size());
        if (Cycle.size() == 1) {
            Expected.X1 = At.X;
            Expected.Y1 = At.Y;
            return {};
        }
        if (Cycle.size() == 2)
            return Side(Cycle[0], At);
        return Altitude(At);
    }

    const TConstructionState& Record() const { return Expected; }
    const forms::TBitmap& Picture() const { return Window.Bitmap(); }

private:
    std::string_view Side(TPoint A, TPoint B) {
        Expected.X2 = B.X;
        Expected.Y2 = B.Y;
        Line(forms::clGreen, A, B);
        HasLine = A.X != B.X;
        if (!HasLine) {
            Expected.SlopeAB = Expected.InterceptAB = Expected.SlopePerp = 0;
            return A.Y == B.Y ? InvalidOperationText : DivisionByZeroText;
        }
        Require(ErrorOf([&] { ComputeBaseLine(Expected); }).empty(),
                "a side off the vertical failed");
        return {};
    }

    std::string_view Altitude(TPoint C) {
        Expected.X3 = C.X;
        Expected.Y3 = C.Y;
        if (!HasLine) {
            // The perpendicular through C takes the slope zero of no line, and so meets no line.
            Expected.InterceptPerp = C.Y;
            return C.Y == 0 ? InvalidOperationText : DivisionByZeroText;
        }
        // A foot far outside the 32-bit plane may not round: the arithmetic says how it fails.
        const std::string_view Error = ErrorOf([&] { ComputeAltitudeFoot(Expected); });
        if (Error.empty()) {
            const TPoint A = Cycle[0], B = Cycle[1], F{Expected.FootX, Expected.FootY};
            const int32_t DX = LowWord(int64_t{B.X} - A.X), DY = LowWord(int64_t{B.Y} - A.Y);
            Require(IsTheFootsX(B, DX, DY, C, F.X), "the foot's x is not where geometry puts it");
            Require(IsTheFootsY(B, DX, DY, F.X, F.Y), "the foot's y is not where geometry puts it");
            Dot(F);
            Line(forms::clRed, C, F);
        }
        return Error;
    }

    // The 6 x 6 black dot around At, in window coordinates, which wrap at 32 bits.
    void Dot(TPoint At) {
        forms::TCanvas& Canvas = Window.Canvas();
        Canvas.Pen.Color = forms::clBlack;
        Canvas.Brush.Color = forms::clBlack;
        Canvas.Ellipse(LowWord(int64_t{At.X} - 3), LowWord(int64_t{At.Y} - 3),
                       LowWord(int64_t{At.X} + 3), LowWord(int64_t{At.Y} + 3));
    }

    void Line(forms::TColor Colour, TPoint From, TPoint To) {
        forms::TCanvas& Canvas = Window.Canvas();
        Canvas.Pen.Color = Colour;
        Canvas.MoveTo(From.X, From.Y);
        Canvas.LineTo(To.X, To.Y);
    }

    TConstructionState Expected{};
    std::vector<TPoint> Cycle;
    bool HasLine = false;
    forms::TMemorySurface Window{Width, Height, Background};
};

bool SamePictures(const forms::TBitmap& Shown, const forms::TBitmap& Drawn) {
    for (int32_t Y = 0; Y < Height; ++Y)
        for (int32_t X = 0; X < Width; ++X)
            if (Shown.Pixel(X, Y) != Drawn.Pixel(X, Y))
                return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    forms::TMemorySurface Window(Width, Height, Background);
    TCycleModel Model;
    ConstructionState = {};
    FormCreate(nullptr);

    for (; Size >= 8; Data += 8, Size -= 8) {
        TPoint At;
        std::memcpy(&At.X, Data, 4);
        std::memcpy(&At.Y, Data + 4, 4);

        const TEnvironmentSnapshot Environment = TEnvironmentSnapshot::Take();
        const std::string_view Error = ErrorOf(
            [&] { FormMouseDown(Window, nullptr, forms::TMouseButton::mbLeft, {}, At.X, At.Y); });
        Require(TEnvironmentSnapshot::Take() == Environment, "the environment changed");

        const std::string_view ExpectedError = Model.Press(At);
        Require(Error == ExpectedError, "the press raised another error than its own");
        const std::string Differences = RecordDifferences(ConstructionState, Model.Record());
        if (!Differences.empty())
            std::fputs(Differences.c_str(), stderr);
        Require(Differences.empty(), "a field holds neither its old nor its new value");
        Require(SamePictures(Window.Bitmap(), Model.Picture()),
                "the window shows other figures than the press draws");
    }
    return 0;
}
