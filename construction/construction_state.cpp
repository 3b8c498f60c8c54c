// SPDX-License-Identifier: MIT

#include "construction/construction_state.h"

namespace construction {

TConstructionState ConstructionState{};

} // namespace construction
