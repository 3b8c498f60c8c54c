// SPDX-License-Identifier: MIT

#include "construction/line_arithmetic.h"

#include "construction/math_error.h"
#include "construction/wrapping.h"
#include "extended.h"

namespace construction {
inline namespace TRIANGLE_EXTENDED_PATH {

void ComputeBaseLine(TConstructionState& State) {
    const TFloatEnvironment Environment;
    try {
        const int32_t DeltaY = LowWord(int64_t{State.Y2} - State.Y1);
        const int32_t DeltaX = LowWord(int64_t{State.X2} - State.X1);
        State.SlopeAB = (TExtended(DeltaY) / TExtended(DeltaX)).ToDouble();
        // The line is taken through B.
        State.InterceptAB =
            (TExtended(State.Y2) - TExtended(State.X2) * TExtended(State.SlopeAB)).ToDouble();
        // Through the angle, so that a horizontal side still has a finite perpendicular slope.
        const TExtended QuarterTurn = TExtended(int32_t{90}) * TExtended::Degree();
        const TExtended Angle = TExtended(State.SlopeAB).ArcTan() + QuarterTurn;
        State.SlopePerp = Angle.Tan().ToDouble();
    } catch (const EMathError&) {
        State.SlopeAB = 0;
        State.InterceptAB = 0;
        State.SlopePerp = 0;
        throw;
    }
}

void ComputeAltitudeFoot(TConstructionState& State) {
    const TFloatEnvironment Environment;
    State.InterceptPerp =
        (TExtended(State.Y3) - TExtended(State.X3) * TExtended(State.SlopePerp)).ToDouble();
    const TExtended Rise = TExtended(State.InterceptPerp) - TExtended(State.InterceptAB);
    const TExtended Run = TExtended(State.SlopeAB) - TExtended(State.SlopePerp);
    State.FootX = LowWord((Rise / Run).Round());
    // The foot's y lies on AB at the rounded x, not at the exact intersection.
    State.FootY = LowWord(
        (TExtended(State.FootX) * TExtended(State.SlopeAB) + TExtended(State.InterceptAB)).Round());
}

} // namespace TRIANGLE_EXTENDED_PATH
} // namespace construction
