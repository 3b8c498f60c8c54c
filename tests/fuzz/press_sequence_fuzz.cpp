// SPDX-License-Identifier: MIT

// Feeds the press cycle arbitrary presses, anywhere in the 32-bit plane, and checks after each one
// that the record and the floating-point environment are as the cycle promises.
#include "construction/construction_state.h"
#include "construction/line_arithmetic.h"
#include "construction/math_error.h"
#include "construction/press_sequence.h"
#include "float_environment.h"
#include "forms/memory_surface.h"
#include "same_record.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using namespace construction;

namespace {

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

// What the record must hold after a press at (X, Y), and the error it must have raised.
std::string_view Expect(TConstructionState& Expected, int32_t X, int32_t Y) {
    switch (++Expected.PressCount) {
    case 1:
        Expected.X1 = X;
        Expected.Y1 = Y;
        return {};
    case 2:
        Expected.X2 = X;
        Expected.Y2 = Y;
        return ErrorOf([&] { ComputeBaseLine(Expected); });
    case 3:
        Expected.X3 = X;
        Expected.Y3 = Y;
        return ErrorOf([&] { ComputeAltitudeFoot(Expected); });
    default:
        Expected.PressCount = 0;
        return {};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    static forms::TMemorySurface Window(64, 48, 0xF0F0F0);
    ConstructionState = {};
    FormCreate(nullptr);

    for (; Size >= 8; Data += 8, Size -= 8) {
        int32_t X, Y;
        std::memcpy(&X, Data, 4);
        std::memcpy(&Y, Data + 4, 4);

        const TConstructionState Before = ConstructionState;
        const TEnvironmentSnapshot Environment = TEnvironmentSnapshot::Take();
        const std::string_view Error =
            ErrorOf([&] { FormMouseDown(Window, nullptr, forms::TMouseButton::mbLeft, {}, X, Y); });

        Require(TEnvironmentSnapshot::Take() == Environment, "the environment changed");
        Require(ConstructionState.PressCount >= 0 && ConstructionState.PressCount <= 3,
                "the press count left 0 to 3");
        TConstructionState Expected = Before;
        const std::string_view ExpectedError = Expect(Expected, X, Y);
        Require(Error == ExpectedError, "the error differs from the step's own");
        const std::string Differences = RecordDifferences(ConstructionState, Expected);
        if (!Differences.empty())
            std::fputs(Differences.c_str(), stderr);
        Require(Differences.empty(), "a field holds neither old nor new value");
        if (!Error.empty() && Before.PressCount == 1)
            Require(ConstructionState.SlopeAB == 0 && ConstructionState.InterceptAB == 0 &&
                        ConstructionState.SlopePerp == 0,
                    "a failed side left a line behind");
        if (!Error.empty() && Before.PressCount == 2)
            Require(ConstructionState.FootY == Before.FootY, "a failed foot stored its y");
    }
    return 0;
}
