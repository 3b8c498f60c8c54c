// SPDX-License-Identifier: MIT

#pragma once

#include "construction/construction_state.h"

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>

// The fields in which Actual differs from Expected, each with both values; empty when none does.
// Field by field, the reals bit for bit: copies of the record may differ in their padding.
inline std::string RecordDifferences(const construction::TConstructionState& Actual,
                                     const construction::TConstructionState& Expected) {
    using construction::TConstructionState;
    std::ostringstream Differences;
    const auto Compare = [&]<class TField>(const char* Name, TField TConstructionState::*Field) {
        const TField Value = Actual.*Field;
        const TField Wanted = Expected.*Field;
        if constexpr (std::is_same_v<TField, double>) {
            if (std::bit_cast<uint64_t>(Value) == std::bit_cast<uint64_t>(Wanted))
                return;
            Differences << Name << " is " << Value << " (" << std::hexfloat << Value
                        << "), expected " << std::defaultfloat << Wanted << " (" << std::hexfloat
                        << Wanted << ")" << std::defaultfloat << "\n";
        } else if (Value != Wanted) {
            Differences << Name << " is " << Value << ", expected " << Wanted << "\n";
        }
    };
    Differences.precision(17);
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
    return Differences.str();
}
