// SPDX-License-Identifier: MIT

#pragma once

#include "screen.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace bench {

using TClock = std::chrono::steady_clock;

// Reads the pixel at (X, Y), one read after another with no pause, until Done holds for it: the
// moment it was seen to, within a round trip of the frame that showed it; nothing after Limit.
std::optional<TClock::time_point> WaitForPixel(const e2e::TScreen& Screen, int32_t X, int32_t Y,
                                               const std::function<bool(forms::TColor)>& Done,
                                               std::chrono::milliseconds Limit);

} // namespace bench
