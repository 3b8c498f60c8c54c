// SPDX-License-Identifier: MIT

#pragma once

#include "statistics.h"
#include "window_look.h"

#include <nlohmann/json.hpp>

namespace bench {

// The parts of the figures that the window and Wine benchmarks share, as JSON in the order written,
// which ./bench.sh puts together and renders as tables.

// Where the window stood and what it showed: {"width", "height", "left", "top", "background"}.
nlohmann::ordered_json WindowFigures(const TWindowLook& Look);
// Start-up times in milliseconds: {"median_ms", "min_ms", "max_ms"}.
nlohmann::ordered_json StartupFigures(const TSummary& Startup);

} // namespace bench
