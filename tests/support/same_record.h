// SPDX-License-Identifier: MIT

#pragma once

#include "construction/construction_state.h"

#include <bit>
#include <cstdint>

// Field by field, the reals bit for bit: copies of the record may differ in their padding.
inline bool SameRecord(const construction::TConstructionState& A,
                       const construction::TConstructionState& B) {
    const auto Bits = [](double Value) { return std::bit_cast<uint64_t>(Value); };
    return Bits(A.SlopeAB) == Bits(B.SlopeAB) && Bits(A.SlopePerp) == Bits(B.SlopePerp) &&
           Bits(A.InterceptAB) == Bits(B.InterceptAB) &&
           Bits(A.InterceptPerp) == Bits(B.InterceptPerp) && A.PressCount == B.PressCount &&
           A.FootX == B.FootX && A.FootY == B.FootY && A.X1 == B.X1 && A.X2 == B.X2 &&
           A.Y1 == B.Y1 && A.Y2 == B.Y2 && A.X3 == B.X3 && A.Y3 == B.Y3;
}
