// SPDX-License-Identifier: MIT

// The MPFR path against the processor's own x87 arithmetic, triangle by triangle: the stored
// binary64 fields bit for bit, the feet and the errors. The two steps are built twice, over each
// path's TExtended; line_arithmetic.h declares the build over MPFR, which this program uses.
#include "construction/line_arithmetic.h"
#include "construction/math_error.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>
#include <vector>

// The same two steps built over the x87 unit (construction_arithmetic_x87).
namespace construction::x87 {
void ComputeBaseLine(TConstructionState& State);
void ComputeAltitudeFoot(TConstructionState& State);
} // namespace construction::x87

namespace {

using construction::TConstructionState;

constexpr int32_t ScreenWidth = 3840;
constexpr int32_t ScreenHeight = 2160;

struct TPoint {
    int32_t X, Y;
};

bool OnScreen(int64_t X, int64_t Y) {
    return X >= 0 && X < ScreenWidth && Y >= 0 && Y < ScreenHeight;
}

std::string ErrorOf(void (*Step)(TConstructionState&), TConstructionState& State) {
    try {
        Step(State);
    } catch (const construction::EMathError& Error) {
        return Error.what();
    }
    return "";
}

bool SameBits(double A, double B) {
    return std::bit_cast<uint64_t>(A) == std::bit_cast<uint64_t>(B);
}

// What the two paths made of one family of triangles.
class TComparison {
public:
    // Runs the base step on both paths, then the foot step from each third vertex.
    void Run(TPoint A, TPoint B, const std::vector<TPoint>& Thirds) {
        TConstructionState Processor{};
        Processor.X1 = A.X;
        Processor.Y1 = A.Y;
        Processor.X2 = B.X;
        Processor.Y2 = B.Y;
        TConstructionState Emulated = Processor;
        const std::string ProcessorBaseError =
            ErrorOf(construction::x87::ComputeBaseLine, Processor);
        const std::string EmulatedBaseError =
            ErrorOf(construction::mpfr::ComputeBaseLine, Emulated);
        for (const TPoint C : Thirds) {
            TConstructionState ProcessorFoot = Processor;
            TConstructionState EmulatedFoot = Emulated;
            ProcessorFoot.X3 = EmulatedFoot.X3 = C.X;
            ProcessorFoot.Y3 = EmulatedFoot.Y3 = C.Y;
            const std::string ProcessorError =
                ErrorOf(construction::x87::ComputeAltitudeFoot, ProcessorFoot);
            const std::string EmulatedError =
                ErrorOf(construction::mpfr::ComputeAltitudeFoot, EmulatedFoot);
            ++Cases;
            const bool SameSlope = SameBits(ProcessorFoot.SlopePerp, EmulatedFoot.SlopePerp);
            if (!SameSlope)
                ++SlopeDifferences;
            // Everything else follows from the perpendicular slope by correctly rounded
            // operations, so it must agree whenever that does; the feet and errors always.
            const bool Agrees =
                ProcessorBaseError == EmulatedBaseError && ProcessorError == EmulatedError &&
                ProcessorFoot.FootX == EmulatedFoot.FootX &&
                ProcessorFoot.FootY == EmulatedFoot.FootY &&
                SameBits(ProcessorFoot.SlopeAB, EmulatedFoot.SlopeAB) &&
                SameBits(ProcessorFoot.InterceptAB, EmulatedFoot.InterceptAB) &&
                (!SameSlope || SameBits(ProcessorFoot.InterceptPerp, EmulatedFoot.InterceptPerp));
            if (!Agrees && ++Disagreements <= 10)
                ADD_FAILURE() << "A = (" << A.X << ", " << A.Y << "), B = (" << B.X << ", " << B.Y
                              << "), C = (" << C.X << ", " << C.Y << "): the processor gives F = ("
                              << ProcessorFoot.FootX << ", " << ProcessorFoot.FootY << ") '"
                              << ProcessorBaseError << ProcessorError << "', MPFR F = ("
                              << EmulatedFoot.FootX << ", " << EmulatedFoot.FootY << ") '"
                              << EmulatedBaseError << EmulatedError << "'";
        }
    }

    // Every foot and error the same, and the stored perpendicular slope bit for bit in at least
    // 99.99 % of the triangles.
    void Expect(const char* Family) const {
        std::cout << Family << ": " << Cases << " triangles, " << Disagreements
                  << " with another foot, error or stored field, " << SlopeDifferences
                  << " with another stored perpendicular slope\n";
        EXPECT_GT(Cases, 0);
        EXPECT_EQ(Disagreements, 0);
        EXPECT_LE(SlopeDifferences * 10000, Cases);
    }

private:
    int64_t Cases = 0;
    int64_t Disagreements = 0;
    int64_t SlopeDifferences = 0;
};

// Floor and ceiling of N / D for any signs, D not zero.
int64_t FloorDiv(int64_t N, int64_t D) {
    const int64_t Q = N / D;
    return Q * D != N && (N < 0) != (D < 0) ? Q - 1 : Q;
}
int64_t CeilDiv(int64_t N, int64_t D) {
    return -FloorDiv(-N, D);
}

// X and Y with A X + B Y = gcd(A, B), for A, B >= 0.
struct TBezout {
    int64_t Gcd, X, Y;
};
TBezout Bezout(int64_t A, int64_t B) {
    if (B == 0)
        return {A, 1, 0};
    const TBezout Next = Bezout(B, A % B);
    return {Next.Gcd, Next.Y, Next.X - A / B * Next.Y};
}

// The range of T with Low <= Start + Step * T <= High, Step not zero.
struct TRange {
    int64_t First, Last;
};
TRange Steps(int64_t Start, int64_t Step, int64_t Low, int64_t High) {
    if (Step > 0)
        return {CeilDiv(Low - Start, Step), FloorDiv(High - Start, Step)};
    return {CeilDiv(High - Start, Step), FloorDiv(Low - Start, Step)};
}

// Third vertices on the screen whose exact foot on the line through A with direction (DX, DY),
// both not zero, is halfway between two pixels: in x (the rounding of FootX), or in y at the
// integer FootX (the rounding of FootY).
//
// With (DX, DY) = g (P, Q), P and Q coprime, and C = A + (U, V), the exact foot lies at
// x = A.X + P W / N with W = P U + Q V and N = P^2 + Q^2. That x is halfway when P W = N / 2
// (mod N), which needs P and Q odd; W then runs through one residue class mod N, and the C of one
// W lie on a perpendicular in steps of (Q, -P); of these the one nearest the line is taken. The
// line's y at an integer X is halfway when P is even and Q (X - A.X) = P / 2 (mod P);
// C = (X, y + 1/2) then has its foot within 1/4 of X.
std::vector<TPoint> HalfwayThirds(TPoint A, int64_t DX, int64_t DY) {
    std::vector<TPoint> Thirds;
    const int64_t G = Bezout(std::abs(DX), std::abs(DY)).Gcd;
    const int64_t P = DX / G;
    const int64_t Q = DY / G;
    const int64_t N = P * P + Q * Q;
    if (N % 2 == 0) {
        const TBezout Unit = Bezout(std::abs(P), std::abs(Q));
        const int64_t U0 = P < 0 ? -Unit.X : Unit.X; // P U0 + Q V0 = 1
        const int64_t V0 = Q < 0 ? -Unit.Y : Unit.Y;
        const int64_t Inverse = Bezout((P % N + N) % N, N).X; // of P, mod N
        const int64_t W0 = ((N / 2 * Inverse) % N + N) % N;
        const int64_t ULow = -A.X, UHigh = ScreenWidth - 1 - A.X;
        const int64_t VLow = -A.Y, VHigh = ScreenHeight - 1 - A.Y;
        const int64_t WLow = std::min(P * ULow, P * UHigh) + std::min(Q * VLow, Q * VHigh);
        const int64_t WHigh = std::max(P * ULow, P * UHigh) + std::max(Q * VLow, Q * VHigh);
        for (int64_t W = W0 + CeilDiv(WLow - W0, N) * N; W <= WHigh; W += N) {
            const TRange ByU = Steps(U0 * W, Q, ULow, UHigh);
            const TRange ByV = Steps(V0 * W, -P, VLow, VHigh);
            const int64_t First = std::max(ByU.First, ByV.First);
            const int64_t Last = std::min(ByU.Last, ByV.Last);
            if (First > Last)
                continue;
            // The distance of C from the line grows with |W (U0 Q - V0 P) + T N|.
            const int64_t Nearest = FloorDiv(-W * (U0 * Q - V0 * P) * 2 + N, 2 * N);
            const int64_t T = std::clamp(Nearest, First, Last);
            Thirds.push_back({static_cast<int32_t>(A.X + U0 * W + Q * T),
                              static_cast<int32_t>(A.Y + V0 * W - P * T)});
        }
    }
    if (P % 2 == 0) {
        const int64_t Period = std::abs(P);
        const int64_t QInverse = Bezout((Q % Period + Period) % Period, Period).X;
        const int64_t Offset = ((P / 2 * QInverse) % Period + Period) % Period;
        for (int64_t X = A.X + Offset - FloorDiv(A.X + Offset, Period) * Period; X < ScreenWidth;
             X += Period) {
            // y + 1/2 = A.Y + (2 Q (X - A.X) + P) / (2 P), a whole number here.
            const int64_t Y = A.Y + (2 * Q * (X - A.X) + P) / (2 * P);
            if (OnScreen(X, Y))
                Thirds.push_back({static_cast<int32_t>(X), static_cast<int32_t>(Y)});
        }
    }
    return Thirds;
}

} // namespace

TEST(NumberPaths, AgreeOnAMillionRandomTrianglesOnTheScreen) {
    std::mt19937_64 Engine(20240601); // its output, unlike a distribution's, is fixed everywhere
    const auto Point = [&Engine] {
        const auto X = static_cast<int32_t>(Engine() % ScreenWidth);
        return TPoint{X, static_cast<int32_t>(Engine() % ScreenHeight)};
    };
    TComparison Comparison;
    for (int Triangle = 0; Triangle < 1'000'000; ++Triangle) {
        const TPoint A = Point();
        const TPoint B = Point();
        Comparison.Run(A, B, {Point()});
    }
    Comparison.Expect("random triangles");
}

TEST(NumberPaths, AgreeOnEverySmallBaseAgainstAGridOfThirdVertices) {
    constexpr int32_t Step = 128;
    std::vector<TPoint> Grid;
    for (int32_t X = Step / 2; X < ScreenWidth; X += Step)
        for (int32_t Y = Step / 2; Y < ScreenHeight; Y += Step)
            Grid.push_back({X, Y});
    const TPoint A{ScreenWidth / 2, ScreenHeight / 2};
    TComparison Comparison;
    for (int32_t DX = -40; DX <= 40; ++DX)
        for (int32_t DY = -40; DY <= 40; ++DY)
            Comparison.Run(A, {A.X + DX, A.Y + DY}, Grid);
    Comparison.Expect("bases with |dx|, |dy| <= 40");
}

TEST(NumberPaths, AgreeOnNearlyHorizontalAndVerticalSidesWithThirdVerticesOnHalfwayTies) {
    TComparison Comparison;
    for (int32_t Small = 1; Small <= 3; ++Small)
        for (const int32_t SmallSign : {-1, 1}) {
            for (int32_t DX = -(ScreenWidth - 1); DX < ScreenWidth; ++DX) {
                const TPoint A{DX > 0 ? 0 : ScreenWidth - 1, ScreenHeight / 2};
                const int32_t DY = SmallSign * Small;
                if (DX != 0)
                    Comparison.Run(A, {A.X + DX, A.Y + DY}, HalfwayThirds(A, DX, DY));
            }
            for (int32_t DY = -(ScreenHeight - 1); DY < ScreenHeight; ++DY) {
                const TPoint A{ScreenWidth / 2, DY > 0 ? 0 : ScreenHeight - 1};
                const int32_t DX = SmallSign * Small;
                if (DY != 0)
                    Comparison.Run(A, {A.X + DX, A.Y + DY}, HalfwayThirds(A, DX, DY));
            }
        }
    Comparison.Expect("sides with |dy| or |dx| from 1 to 3, halfway feet");
}
