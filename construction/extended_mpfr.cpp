// SPDX-License-Identifier: MIT

#include "construction/math_error.h"
#include "construction/number_formats.h"
#include "extended.h"

namespace construction {
inline namespace mpfr {

namespace {

using formats::Binary64;
using formats::Extended;

// The x87 unit's quarter turn: half its own pi, which has 66 bits (pi rounded to nearest at 68
// bits, the last two zero), as the processor manuals give it, 0x0.c90fdaa22168c234c p1: its first
// 64 bits, then its last two, 3 x 2^-65. The unit reduces the argument of its partial tangent by
// it, and takes it for the arctangent beyond 1.
constexpr uintmax_t UnitQuarterTurnHigh = 0xc90fdaa22168c234;
constexpr mpfr_prec_t UnitQuarterTurnPrecision = 66;

// A remainder by the unit's quarter turn below 1 in magnitude is a multiple of 2^-65, or the
// argument itself: it needs at most 65 bits, so this precision holds it exactly.
constexpr mpfr_prec_t ReductionPrecision = 2 * Extended.Precision;

// A working value of its own precision, freed when it goes.
class TWorking {
public:
    explicit TWorking(mpfr_prec_t Bits) { mpfr_init2(Value, Bits); }
    ~TWorking() { mpfr_clear(Value); }
    TWorking(const TWorking&) = delete;
    TWorking& operator=(const TWorking&) = delete;
    operator mpfr_ptr() { return Value; }

private:
    mpfr_t Value;
};

// Both parts are exact in the quarter turn's precision, and so is their sum.
void SetUnitQuarterTurn(mpfr_ptr QuarterTurn) {
    mpfr_set_uj_2exp(QuarterTurn, UnitQuarterTurnHigh, -63, MPFR_RNDN);
    TWorking Low(2);
    mpfr_set_ui_2exp(Low, 3, -65, MPFR_RNDN);
    mpfr_add(QuarterTurn, QuarterTurn, Low, MPFR_RNDN);
}

// An invalid operation, a division by zero or an overflow stops the computation; underflow and
// inexact results pass. MPFR reports an invalid operation as a NaN result or, for a conversion to
// an integer, as a range error.
void Check() {
    if (const char* Error = ErrorText({.InvalidOperation = mpfr_nanflag_p() || mpfr_erangeflag_p(),
                                       .DivisionByZero = mpfr_divby0_p() != 0,
                                       .Overflow = mpfr_overflow_p() != 0}))
        throw EMathError(Error);
}

// Takes a result that its operation rounded to 64 bits, with ternary value Ternary, into the
// extended format's subnormals where it is that small, then checks the operation's flags.
void Settle(mpfr_ptr Result, int Ternary) {
    mpfr_subnormalize(Result, Ternary, MPFR_RNDN);
    Check();
}

} // namespace

TExtended::TExtended() {
    mpfr_init2(Value, Extended.Precision);
}

TExtended::TExtended(const TExtended& Other) : TExtended() {
    mpfr_set(Value, Other.Value, MPFR_RNDN);
}

TExtended::~TExtended() {
    mpfr_clear(Value);
}

TExtended::TExtended(int32_t Integer) : TExtended() {
    Settle(Value, mpfr_set_si(Value, Integer, MPFR_RNDN));
}

TExtended::TExtended(double Real) : TExtended() {
    Settle(Value, mpfr_set_d(Value, Real, MPFR_RNDN));
}

TExtended TExtended::Degree() {
    // pi/180 rounded to the nearest extended value, 0x8.efa351294e9c8ae p-9.
    TExtended Result;
    Settle(Result.Value, mpfr_set_uj_2exp(Result.Value, 0x8efa351294e9c8ae, -69, MPFR_RNDN));
    return Result;
}

#define TRIANGLE_MPFR_BINARY(Function)                                                             \
    TExtended Result;                                                                              \
    Settle(Result.Value, Function(Result.Value, A.Value, B.Value, MPFR_RNDN));                     \
    return Result

TExtended operator+(const TExtended& A, const TExtended& B) {
    TRIANGLE_MPFR_BINARY(mpfr_add);
}
TExtended operator-(const TExtended& A, const TExtended& B) {
    TRIANGLE_MPFR_BINARY(mpfr_sub);
}
TExtended operator*(const TExtended& A, const TExtended& B) {
    TRIANGLE_MPFR_BINARY(mpfr_mul);
}
TExtended operator/(const TExtended& A, const TExtended& B) {
    TRIANGLE_MPFR_BINARY(mpfr_div);
}

#undef TRIANGLE_MPFR_BINARY

TExtended TExtended::ArcTan() const {
    TExtended Result;
    if (mpfr_cmpabs_ui(Value, 1) <= 0) {
        Settle(Result.Value, mpfr_atan(Result.Value, Value, MPFR_RNDN));
        return Result;
    }
    // Beyond 1 the unit takes its quarter turn less the arctangent of the reciprocal, rounded once.
    // More bits each round until that rounding is certain.
    for (mpfr_prec_t Bits = 2 * Extended.Precision;; Bits *= 2) {
        TWorking Approximation(Bits);
        mpfr_ui_div(Approximation, 1, Value, MPFR_RNDN);
        mpfr_atan(Approximation, Approximation, MPFR_RNDN);
        TWorking QuarterTurn(UnitQuarterTurnPrecision);
        SetUnitQuarterTurn(QuarterTurn);
        mpfr_setsign(QuarterTurn, QuarterTurn, mpfr_signbit(Value), MPFR_RNDN);
        mpfr_sub(Approximation, QuarterTurn, Approximation, MPFR_RNDN);
        // The reciprocal, its arctangent and the difference are each off by at most half an ulp,
        // and the difference is at least pi/4: in all, under 2^(EXP - Bits + 2).
        if (mpfr_can_round(Approximation, Bits - 3, MPFR_RNDN, MPFR_RNDZ, Extended.Precision + 1)) {
            Settle(Result.Value, mpfr_set(Result.Value, Approximation, MPFR_RNDN));
            return Result;
        }
    }
}

TExtended TExtended::Tan() const {
    TExtended Result;
    if (!mpfr_regular_p(Value)) { // a zero stays; an infinity or a NaN is invalid
        Settle(Result.Value, mpfr_tan(Result.Value, Value, MPFR_RNDN));
        return Result;
    }
    // The unit reduces the argument exactly by its own quarter turn, x = n q + r with n the nearest
    // integer; the tangent is then tan r for even n and cot(-r) for odd n, rounded once.
    TWorking QuarterTurn(UnitQuarterTurnPrecision);
    SetUnitQuarterTurn(QuarterTurn);
    TWorking Reduced(ReductionPrecision);
    long Quotient = 0;
    mpfr_remquo(Reduced, &Quotient, Value, QuarterTurn, MPFR_RNDN);
    if (Quotient % 2 == 0) {
        Settle(Result.Value, mpfr_tan(Result.Value, Reduced, MPFR_RNDN));
    } else {
        mpfr_neg(Reduced, Reduced, MPFR_RNDN);
        Settle(Result.Value, mpfr_cot(Result.Value, Reduced, MPFR_RNDN));
    }
    return Result;
}

double TExtended::ToDouble() const {
    TWorking Stored(Binary64.Precision);
    int Ternary = mpfr_set(Stored, Value, MPFR_RNDN);
    // binary64's exponent range for this one rounding, then the extended format's again.
    mpfr_set_emin(Binary64.MinExponent);
    mpfr_set_emax(Binary64.MaxExponent);
    Ternary = mpfr_check_range(Stored, Ternary, MPFR_RNDN);
    mpfr_subnormalize(Stored, Ternary, MPFR_RNDN);
    mpfr_set_emin(Extended.MinExponent);
    mpfr_set_emax(Extended.MaxExponent);
    Check();
    return mpfr_get_d(Stored, MPFR_RNDN);
}

int64_t TExtended::Round() const {
    static_assert(sizeof(intmax_t) == sizeof(int64_t));
    const intmax_t Result = mpfr_get_sj(Value, MPFR_RNDN);
    Check();
    return Result;
}

TFloatEnvironment::TFloatEnvironment()
    : SavedMinExponent(mpfr_get_emin()), SavedMaxExponent(mpfr_get_emax()),
      SavedFlags(mpfr_flags_save()) {
    std::feholdexcept(&SavedHardware);
    mpfr_set_emin(Extended.MinExponent);
    mpfr_set_emax(Extended.MaxExponent);
    mpfr_clear_flags();
}

TFloatEnvironment::~TFloatEnvironment() {
    mpfr_set_emin(SavedMinExponent);
    mpfr_set_emax(SavedMaxExponent);
    mpfr_flags_restore(SavedFlags, MPFR_FLAGS_ALL);
    std::fesetenv(&SavedHardware);
}

} // namespace mpfr
} // namespace construction
