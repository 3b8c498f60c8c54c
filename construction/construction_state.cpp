// SPDX-License-Identifier: MIT

#include "construction_state.h"

namespace construction {

TConstructionState ConstructionState{};

} // namespace construction
