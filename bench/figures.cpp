// SPDX-License-Identifier: MIT

#include "figures.h"

#include <cstdio>

namespace bench {

// Turns a window's look and a summary of start-up times into JSON objects that keep their keys in
// the order written here.
nlohmann::ordered_json WindowFigures(const TWindowLook& Look) {
    char Background[16];
    // Zero-padded to six digits, so 0x0000FF becomes #0000ff.
    std::snprintf(Background, sizeof Background, "#%06x", Look.Background);
    return {{"width", Look.Bounds.Width},
            {"height", Look.Bounds.Height},
            {"left", Look.Bounds.Left},
            {"top", Look.Bounds.Top},
            {"background", Background}};
}

nlohmann::ordered_json StartupFigures(const TSummary& Startup) {
    return {
        {"median_ms", Startup.Median}, {"min_ms", Startup.Minimum}, {"max_ms", Startup.Maximum}};
}

} // namespace bench
