// SPDX-License-Identifier: MIT

#pragma once

#include "construction_state.h"
#include "extended_path.h"

namespace construction {
inline namespace TRIANGLE_EXTENDED_PATH {

// From A and B: stores SlopeAB, InterceptAB and SlopePerp, in this order. When it fails it leaves
// all three at zero, as at start, so that no later step works on the line of an earlier triangle.
void ComputeBaseLine(TConstructionState& State);

// From C and the stored line: stores InterceptPerp, FootX and FootY, in this order. Each field it
// stores before an error keeps its new value; the rest keep their old ones.
void ComputeAltitudeFoot(TConstructionState& State);

} // namespace TRIANGLE_EXTENDED_PATH
} // namespace construction
