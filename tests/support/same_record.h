// SPDX-License-Identifier: MIT

#pragma once

#include "construction/construction_state.h"

#include <cstdint>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>

namespace record_fields {

// The reals bit for bit (by their bytes: Emscripten's C++ library has no std::bit_cast).
inline bool Same(double A, double B) {
    return std::memcmp(&A, &B, sizeof A) == 0;
}
inline bool Same(int32_t A, int32_t B) {
    return A == B;
}

inline void Show(std::ostream& Out, double Value) {
    Out << Value << " (" << std::hexfloat << Value << std::defaultfloat << ")";
}
inline void Show(std::ostream& Out, int32_t Value) {
    Out << Value;
}

} // namespace record_fields

// The fields in which Actual differs from Expected, a line each with both values; empty when none
// does. Field by field: copies of the record may differ in their padding.
inline std::string RecordDifferences(const construction::TConstructionState& Actual,
                                     const construction::TConstructionState& Expected) {
    using construction::TConstructionState;
    std::string Differences;
    const auto Compare = [&]<class TField>(const char* Name, TField TConstructionState::*Field) {
        if (record_fields::Same(Actual.*Field, Expected.*Field))
            return;
        std::ostringstream Line;
        Line.precision(17);
        Line << Name << " is ";
        record_fields::Show(Line, Actual.*Field);
        Line << ", expected ";
        record_fields::Show(Line, Expected.*Field);
        Differences += Line.str() + "\n";
    };
    Compare("SlopeAB", &TConstructionState::SlopeAB);
    Compare("SlopePerp", &TConstructionState::SlopePerp);
    Compare("InterceptAB", &TConstructionState::InterceptAB);
    Compare("InterceptPerp", &TConstructionState::InterceptPerp);
    Compare("PressCount", &TConstructionState::PressCount);
    Compare("FootX", &TConstructionState::FootX);
    Compare("FootY", &TConstructionState::FootY);
    Compare("X1", &TConstructionState::X1);
    Compare("X2", &TConstructionState::X2);
    Compare("Y1", &TConstructionState::Y1);
    Compare("Y2", &TConstructionState::Y2);
    Compare("X3", &TConstructionState::X3);
    Compare("Y3", &TConstructionState::Y3);
    return Differences;
}
