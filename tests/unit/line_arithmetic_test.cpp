// SPDX-License-Identifier: MIT

#include "construction/line_arithmetic.h"
#include "construction/math_error.h"
#include "construction/number_formats.h"
#include "float_environment.h"
#include "same_record.h"

#include <cfenv>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#if TRIANGLE_EXTENDED_MPFR
#include <mpfr.h>
#endif

using namespace construction;

namespace {

struct TVertices {
    int32_t X1, Y1, X2, Y2, X3, Y3;
};

TConstructionState WithVertices(const TVertices& V) {
    TConstructionState State{};
    State.X1 = V.X1;
    State.Y1 = V.Y1;
    State.X2 = V.X2;
    State.Y2 = V.Y2;
    State.X3 = V.X3;
    State.Y3 = V.Y3;
    return State;
}

std::string ErrorOf(void (*Step)(TConstructionState&), TConstructionState& State) {
    try {
        Step(State);
    } catch (const EMathError& Error) {
        return Error.what();
    }
    return "no error";
}

// Puts the caller in an environment unlike the arithmetic's own: rounding toward zero, and binary64
// precision on the x87 unit or binary64's exponent range in MPFR. With FlagsPending it also has
// flags pending: an inexact result in the C environment and, on the x87 unit, an inexact result of
// the unit's own (the C library raises its flags on SSE), or an inexact result and a range error in
// MPFR. Restores the usual environment on leaving.
class TForeignEnvironment {
public:
    explicit TForeignEnvironment(bool FlagsPending) {
        std::fegetenv(&Saved);
        std::fesetround(FE_TOWARDZERO);
        if (FlagsPending)
            std::feraiseexcept(FE_INEXACT);
#if TRIANGLE_EXTENDED_MPFR
        mpfr_set_emin(formats::Binary64.MinExponent);
        mpfr_set_emax(formats::Binary64.MaxExponent);
        if (FlagsPending) {
            mpfr_set_inexflag();
            mpfr_set_erangeflag();
        }
#else
        uint16_t Control;
        asm volatile("fnstcw %0" : "=m"(Control));
        Control = static_cast<uint16_t>((Control & ~formats::X87PrecisionField) |
                                        formats::X87Precision53);
        asm volatile("fldcw %0" : : "m"(Control));
        if (FlagsPending)
            asm volatile("fldpi\n\tfmul %st(0), %st\n\tfstp %st(0)"); // pi squared: inexact
#endif
    }
    ~TForeignEnvironment() {
        std::fesetenv(&Saved);
#if TRIANGLE_EXTENDED_MPFR
        mpfr_set_emin(SavedMpfr.MinExponent);
        mpfr_set_emax(SavedMpfr.MaxExponent);
        mpfr_flags_restore(SavedMpfr.MpfrFlags, MPFR_FLAGS_ALL);
#endif
    }
    TForeignEnvironment(const TForeignEnvironment&) = delete;
    TForeignEnvironment& operator=(const TForeignEnvironment&) = delete;

private:
    fenv_t Saved;
#if TRIANGLE_EXTENDED_MPFR
    TEnvironmentSnapshot SavedMpfr = TEnvironmentSnapshot::Take();
#endif
};

} // namespace

TEST(LineArithmetic, FindsTheFootToThePixel) {
    const struct {
        const char* Why;
        TVertices Vertices;
        int32_t FootX, FootY;
    } Cases[] = {
        {"horizontal side: the foot is (X3, Y2)", {100, 100, 300, 100, 200, 50}, 200, 100},
        {"worked example", {0, 0, 100, 50, 0, 100}, 40, 20},
        {"t = 100.5 exactly rounds to even; binary64 would give (101, 101)",
         {100, 100, 200, 200, 100, 101},
         100,
         100},
        {"t = 10.5 rounds down to even", {0, 0, 100, 100, 0, 21}, 10, 10},
        {"t = 11.5 rounds up to even", {0, 0, 100, 100, 0, 23}, 12, 12},
        {"one pixel short of vertical", {100, 100, 101, 400, 400, 100}, 100, 100},
        {"C on the line: F = C", {0, 0, 100, 50, 40, 20}, 40, 20},
        {"foot beyond B, outside the segment", {100, 100, 200, 100, 300, 40}, 300, 100},
        {"foot beyond A, on a slanted side", {300, 300, 400, 350, 100, 500}, 220, 260},
        {"a perpendicular slope just off an integer", {239, 149, 1508, 150, 500, 500}, 500, 149},
    };
    for (const auto& Case : Cases) {
        TConstructionState State = WithVertices(Case.Vertices);
        ComputeBaseLine(State);
        ComputeAltitudeFoot(State);
        EXPECT_EQ(State.FootX, Case.FootX) << Case.Why;
        EXPECT_EQ(State.FootY, Case.FootY) << Case.Why;
    }
}

TEST(LineArithmetic, StoresEachValueRoundedToBinary64) {
    const struct {
        const char* Why;
        TVertices Vertices;
        double SlopeAB, InterceptAB, SlopePerp, InterceptPerp;
    } Cases[] = {
        // The tangent of the extended quarter turn is finite: the processor returns -2^65.
        {"horizontal side", {100, 100, 300, 100, 200, 50}, 0, 100, -0x1p65, 50 + 200 * 0x1p65},
        {"slope 1: the extended tangent stores exactly -1",
         {100, 100, 200, 200, 100, 101},
         1,
         0,
         -1,
         201},
        {"the processor's tangent lands just above -1269",
         {239, 149, 1508, 150, 500, 500},
         1.0 / 1269,
         150 - 1508.0 / 1269,
         -1268.9999999999998,
         634999.99999999988},
        {"coordinate differences wrap in 32 bits: dx = -1",
         {INT32_MIN, 0, INT32_MAX, 1, 0, 0},
         -1,
         2147483648.0,
         1,
         0},
    };
    for (const auto& Case : Cases) {
        TConstructionState State = WithVertices(Case.Vertices);
        ComputeBaseLine(State);
        ComputeAltitudeFoot(State);
        EXPECT_EQ(State.SlopeAB, Case.SlopeAB) << Case.Why;
        EXPECT_EQ(State.InterceptAB, Case.InterceptAB) << Case.Why;
        EXPECT_EQ(State.SlopePerp, Case.SlopePerp) << Case.Why;
        EXPECT_EQ(State.InterceptPerp, Case.InterceptPerp) << Case.Why;
    }
}

TEST(LineArithmetic, BaseLineErrorsLeaveNoLine) {
    const struct {
        const char* Why;
        int32_t X1, Y1, X2, Y2;
        const char* Error;
    } Cases[] = {
        {"vertical side", 5, 1, 5, 9, "Floating point division by zero"},
        {"A = B", 5, 1, 5, 1, "Invalid floating point operation"},
    };
    for (const auto& Case : Cases) {
        // An earlier triangle's values, which must not survive.
        TConstructionState State = WithVertices({0, 0, 100, 50, 7, 8});
        ComputeBaseLine(State);
        ComputeAltitudeFoot(State);
        TConstructionState Expected = State;
        State.X1 = Expected.X1 = Case.X1;
        State.Y1 = Expected.Y1 = Case.Y1;
        State.X2 = Expected.X2 = Case.X2;
        State.Y2 = Expected.Y2 = Case.Y2;
        Expected.SlopeAB = Expected.InterceptAB = Expected.SlopePerp = 0;

        EXPECT_EQ(ErrorOf(ComputeBaseLine, State), Case.Error) << Case.Why;
        EXPECT_EQ(RecordDifferences(State, Expected), "") << Case.Why;
    }
}

TEST(LineArithmetic, FootErrorsKeepWhatWasStoredBefore) {
    const struct {
        const char* Why;
        double SlopeAB, InterceptAB, SlopePerp;
        int32_t X3, Y3;
        const char* Error;
        double InterceptPerp; // stored before the error; 9 means untouched
        int32_t FootX;        // 9 means untouched
    } Cases[] = {
        {"no line yet, dividend not zero", 0, 0, 0, 5, 1, "Floating point division by zero", 1, 9},
        {"no line yet, dividend zero", 0, 0, 0, 5, 0, "Invalid floating point operation", 0, 9},
        {"the perpendicular's intercept overflows binary64", 0, 0, 1e308, INT32_MAX, 0,
         "Floating point overflow", 9, 9},
        {"the intersection's x is beyond 64 bits", 1e-300, 0, -1e-300, 0, 1,
         "Invalid floating point operation", 1, 9},
        {"the foot's y is beyond 64 bits", 1e300, 0, -1e300, 4, 0,
         "Invalid floating point operation", 4e300, 2},
    };
    for (const auto& Case : Cases) {
        TConstructionState State{};
        State.SlopeAB = Case.SlopeAB;
        State.InterceptAB = Case.InterceptAB;
        State.SlopePerp = Case.SlopePerp;
        State.X3 = Case.X3;
        State.Y3 = Case.Y3;
        State.InterceptPerp = 9;
        State.FootX = State.FootY = 9;

        EXPECT_EQ(ErrorOf(ComputeAltitudeFoot, State), Case.Error) << Case.Why;
        EXPECT_EQ(State.InterceptPerp, Case.InterceptPerp) << Case.Why;
        EXPECT_EQ(State.FootX, Case.FootX) << Case.Why;
        EXPECT_EQ(State.FootY, 9) << Case.Why;
        EXPECT_EQ(State.SlopeAB, Case.SlopeAB) << Case.Why;
        EXPECT_EQ(State.SlopePerp, Case.SlopePerp) << Case.Why;
    }
}

TEST(LineArithmetic, KeepsTheCallersEnvironmentAndIgnoresIt) {
    // With flags pending or none, the caller's environment comes back as it was.
    for (const bool FlagsPending : {false, true}) {
        SCOPED_TRACE(FlagsPending ? "flags pending" : "no flags pending");
        const TForeignEnvironment Foreign(FlagsPending);
        const TEnvironmentSnapshot Before = TEnvironmentSnapshot::Take();

        TConstructionState Vertical = WithVertices({5, 1, 5, 9, 0, 0});
        EXPECT_EQ(ErrorOf(ComputeBaseLine, Vertical), "Floating point division by zero");
        EXPECT_TRUE(TEnvironmentSnapshot::Take() == Before);

        TConstructionState NoLine = WithVertices({0, 0, 0, 0, 5, 0});
        EXPECT_EQ(ErrorOf(ComputeAltitudeFoot, NoLine), "Invalid floating point operation");
        EXPECT_TRUE(TEnvironmentSnapshot::Take() == Before);

        // Binary64 precision or another rounding in the caller would move this foot to (101, 101).
        TConstructionState Tie = WithVertices({100, 100, 200, 200, 100, 101});
        ComputeBaseLine(Tie);
        ComputeAltitudeFoot(Tie);
        EXPECT_TRUE(TEnvironmentSnapshot::Take() == Before);
        EXPECT_EQ(Tie.SlopePerp, -1);
        EXPECT_EQ(Tie.FootX, 100);
        EXPECT_EQ(Tie.FootY, 100);

        // The run, 3e308, lies beyond binary64's range but well inside the extended one.
        TConstructionState Wide{};
        Wide.SlopeAB = 1.5e308;
        Wide.SlopePerp = -1.5e308;
        Wide.X3 = 1;
        ComputeAltitudeFoot(Wide);
        EXPECT_TRUE(TEnvironmentSnapshot::Take() == Before);
        EXPECT_EQ(Wide.InterceptPerp, 1.5e308);
        EXPECT_EQ(Wide.FootX, 0);
        EXPECT_EQ(Wide.FootY, 0);
    }
}
