// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace construction {

// The one record of the construction: the line AB, the perpendicular through C, the foot F, and
// the vertices A = (X1, Y1), B = (X2, Y2), C = (X3, Y3), in client-area pixels.
struct TConstructionState {
    double SlopeAB;
    double SlopePerp;
    double InterceptAB;
    double InterceptPerp;
    int32_t PressCount;
    int32_t FootX;
    int32_t FootY;
    int32_t X1;
    int32_t X2;
    int32_t Y1;
    int32_t Y2;
    int32_t X3;
    int32_t Y3;
};

// Program-wide, zero-filled at start, alive until the program ends.
extern TConstructionState ConstructionState;

} // namespace construction
