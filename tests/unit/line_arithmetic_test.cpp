// SPDX-License-Identifier: MIT

#include "case_name.h"
#include "construction/line_arithmetic.h"
#include "construction/math_error.h"
#include "construction/number_formats.h"
#include "float_environment.h"
#include "same_record.h"

#include <cfenv>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#if TRIANGLE_EXTENDED_MPFR
#include "construction/mpfr_library.h"
#endif

using namespace construction;

namespace {

struct TVertices {
    int32_t X1, Y1, X2, Y2, X3, Y3;
};

// The line an earlier ComputeBaseLine stored.
struct TLine {
    double SlopeAB, InterceptAB, SlopePerp;
};

// A record holding these vertices and this line, zero elsewhere, as at start.
TConstructionState Record(const TVertices& V, const TLine& Line = {}) {
    TConstructionState State{};
    State.SlopeAB = Line.SlopeAB;
    State.InterceptAB = Line.InterceptAB;
    State.SlopePerp = Line.SlopePerp;
    State.X1 = V.X1;
    State.Y1 = V.Y1;
    State.X2 = V.X2;
    State.Y2 = V.Y2;
    State.X3 = V.X3;
    State.Y3 = V.Y3;
    return State;
}

// Both steps on a record holding these vertices.
TConstructionState Constructed(const TVertices& Vertices) {
    TConstructionState State = Record(Vertices);
    ComputeBaseLine(State);
    ComputeAltitudeFoot(State);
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
#ifdef FE_INEXACT // WebAssembly has neither flags nor other roundings: the calls do nothing there
        if (FlagsPending)
            std::feraiseexcept(FE_INEXACT);
#endif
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

namespace {

// What the two steps store, where a case needs it bit for bit.
struct TStored {
    double SlopeAB, InterceptAB, SlopePerp, InterceptPerp;
};

struct TConstructionCase {
    const char* Name;
    TVertices Vertices;
    int32_t FootX, FootY;
    std::optional<TStored> Stored;
};

class LineArithmetic : public testing::TestWithParam<TConstructionCase> {};

const TConstructionCase ConstructionCases[] = {
    // The tangent of the extended quarter turn is finite: the processor returns -2^65.
    {"HorizontalSideFootIsX3Y2",
     {100, 100, 300, 100, 200, 50},
     200,
     100,
     TStored{0, 100, -0x1p65, 50 + 200 * 0x1p65}},
    {"WorkedExample", {0, 0, 100, 50, 0, 100}, 40, 20, {}},
    // Slope 1: the extended tangent stores exactly -1, and t = 100.5 exactly; binary64 would give
    // (101, 101).
    {"TieAt100Point5RoundsToEven",
     {100, 100, 200, 200, 100, 101},
     100,
     100,
     TStored{1, 0, -1, 201}},
    {"TieAt10Point5RoundsDownToEven", {0, 0, 100, 100, 0, 21}, 10, 10, {}},
    {"TieAt11Point5RoundsUpToEven", {0, 0, 100, 100, 0, 23}, 12, 12, {}},
    {"OnePixelShortOfVertical", {100, 100, 101, 400, 400, 100}, 100, 100, {}},
    {"COnTheLineIsItsOwnFoot", {0, 0, 100, 50, 40, 20}, 40, 20, {}},
    {"FootBeyondBOutsideTheSegment", {100, 100, 200, 100, 300, 40}, 300, 100, {}},
    {"FootBeyondAOnASlantedSide", {300, 300, 400, 350, 100, 500}, 220, 260, {}},
    // The processor's tangent lands just above -1269.
    {"PerpendicularSlopeJustOffAnInteger",
     {239, 149, 1508, 150, 500, 500},
     500,
     149,
     TStored{1.0 / 1269, 150 - 1508.0 / 1269, -1268.9999999999998, 634999.99999999988}},
    // dx = -1.
    {"CoordinateDifferencesWrapIn32Bits",
     {INT32_MIN, 0, INT32_MAX, 1, 0, 0},
     1073741824,
     1073741824,
     TStored{-1, 2147483648.0, 1, 0}},
};

} // namespace

TEST_P(LineArithmetic, FindsTheFootToThePixelAndStoresEachValueRoundedToBinary64) {
    const TConstructionCase& Case = GetParam();
    const TConstructionState State = Constructed(Case.Vertices);
    EXPECT_EQ(State.FootX, Case.FootX);
    EXPECT_EQ(State.FootY, Case.FootY);
    if (Case.Stored) {
        EXPECT_EQ(State.SlopeAB, Case.Stored->SlopeAB);
        EXPECT_EQ(State.InterceptAB, Case.Stored->InterceptAB);
        EXPECT_EQ(State.SlopePerp, Case.Stored->SlopePerp);
        EXPECT_EQ(State.InterceptPerp, Case.Stored->InterceptPerp);
    }
}

INSTANTIATE_TEST_SUITE_P(, LineArithmetic, testing::ValuesIn(ConstructionCases),
                         CaseName<TConstructionCase>);

namespace {

struct TBaseLineErrorCase {
    const char* Name;
    int32_t X1, Y1, X2, Y2;
    const char* Error;
};

class LineArithmeticBaseLineError : public testing::TestWithParam<TBaseLineErrorCase> {};

const TBaseLineErrorCase BaseLineErrorCases[] = {
    {"VerticalSide", 5, 1, 5, 9, "Floating point division by zero"},
    {"EqualVertices", 5, 1, 5, 1, "Invalid floating point operation"},
};

} // namespace

TEST_P(LineArithmeticBaseLineError, LeavesNoLine) {
    const TBaseLineErrorCase& Case = GetParam();
    // An earlier triangle's values, which must not survive.
    TConstructionState State = Constructed({0, 0, 100, 50, 7, 8});
    TConstructionState Expected = State;
    State.X1 = Expected.X1 = Case.X1;
    State.Y1 = Expected.Y1 = Case.Y1;
    State.X2 = Expected.X2 = Case.X2;
    State.Y2 = Expected.Y2 = Case.Y2;
    Expected.SlopeAB = Expected.InterceptAB = Expected.SlopePerp = 0;

    EXPECT_EQ(ErrorOf(ComputeBaseLine, State), Case.Error);
    EXPECT_EQ(RecordDifferences(State, Expected), "");
}

INSTANTIATE_TEST_SUITE_P(, LineArithmeticBaseLineError, testing::ValuesIn(BaseLineErrorCases),
                         CaseName<TBaseLineErrorCase>);

namespace {

struct TFootErrorCase {
    const char* Name;
    TLine Line;
    int32_t X3, Y3;
    const char* Error;
    double InterceptPerp; // stored before the error; 9 means untouched
    int32_t FootX;        // 9 means untouched
};

class LineArithmeticFootError : public testing::TestWithParam<TFootErrorCase> {};

const TFootErrorCase FootErrorCases[] = {
    {"NoLineYetDividendNotZero", {0, 0, 0}, 5, 1, "Floating point division by zero", 1, 9},
    {"NoLineYetDividendZero", {0, 0, 0}, 5, 0, "Invalid floating point operation", 0, 9},
    {"PerpendicularInterceptOverflowsBinary64",
     {0, 0, 1e308},
     INT32_MAX,
     0,
     "Floating point overflow",
     9,
     9},
    {"IntersectionXBeyond64Bits",
     {1e-300, 0, -1e-300},
     0,
     1,
     "Invalid floating point operation",
     1,
     9},
    {"FootYBeyond64Bits", {1e300, 0, -1e300}, 4, 0, "Invalid floating point operation", 4e300, 2},
};

} // namespace

TEST_P(LineArithmeticFootError, KeepsWhatWasStoredBefore) {
    const TFootErrorCase& Case = GetParam();
    TConstructionState State = Record({0, 0, 0, 0, Case.X3, Case.Y3}, Case.Line);
    State.InterceptPerp = 9;
    State.FootX = State.FootY = 9;

    EXPECT_EQ(ErrorOf(ComputeAltitudeFoot, State), Case.Error);
    EXPECT_EQ(State.InterceptPerp, Case.InterceptPerp);
    EXPECT_EQ(State.FootX, Case.FootX);
    EXPECT_EQ(State.FootY, 9);
    EXPECT_EQ(State.SlopeAB, Case.Line.SlopeAB);
    EXPECT_EQ(State.SlopePerp, Case.Line.SlopePerp);
}

INSTANTIATE_TEST_SUITE_P(, LineArithmeticFootError, testing::ValuesIn(FootErrorCases),
                         CaseName<TFootErrorCase>);

namespace {

struct TCallerCase {
    const char* Name;
    bool FlagsPending;
};

class LineArithmeticCaller : public testing::TestWithParam<TCallerCase> {};

const TCallerCase CallerCases[] = {{"NoFlagsPending", false}, {"FlagsPending", true}};

} // namespace

TEST_P(LineArithmeticCaller, KeepsTheCallersEnvironmentAndIgnoresIt) {
    // With flags pending or none, the caller's environment comes back as it was.
    const TForeignEnvironment Foreign(GetParam().FlagsPending);
    const TEnvironmentSnapshot Before = TEnvironmentSnapshot::Take();

    TConstructionState Vertical = Record({5, 1, 5, 9, 0, 0});
    EXPECT_EQ(ErrorOf(ComputeBaseLine, Vertical), "Floating point division by zero");
    EXPECT_TRUE(TEnvironmentSnapshot::Take() == Before);

    TConstructionState NoLine = Record({0, 0, 0, 0, 5, 0});
    EXPECT_EQ(ErrorOf(ComputeAltitudeFoot, NoLine), "Invalid floating point operation");
    EXPECT_TRUE(TEnvironmentSnapshot::Take() == Before);

    // Binary64 precision or another rounding in the caller would move this foot to (101, 101).
    const TConstructionState Tie = Constructed({100, 100, 200, 200, 100, 101});
    EXPECT_TRUE(TEnvironmentSnapshot::Take() == Before);
    EXPECT_EQ(Tie.SlopePerp, -1);
    EXPECT_EQ(Tie.FootX, 100);
    EXPECT_EQ(Tie.FootY, 100);

    // The run, 3e308, lies beyond binary64's range but well inside the extended one.
    TConstructionState Wide = Record({0, 0, 0, 0, 1, 0}, {1.5e308, 0, -1.5e308});
    ComputeAltitudeFoot(Wide);
    EXPECT_TRUE(TEnvironmentSnapshot::Take() == Before);
    EXPECT_EQ(Wide.InterceptPerp, 1.5e308);
    EXPECT_EQ(Wide.FootX, 0);
    EXPECT_EQ(Wide.FootY, 0);
}

INSTANTIATE_TEST_SUITE_P(, LineArithmeticCaller, testing::ValuesIn(CallerCases),
                         CaseName<TCallerCase>);
