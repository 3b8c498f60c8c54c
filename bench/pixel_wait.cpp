// SPDX-License-Identifier: MIT

#include "pixel_wait.h"

namespace bench {

// Polls one screen pixel until a condition holds for it or the limit passes.
std::optional<TClock::time_point> WaitForPixel(const e2e::TScreen& Screen, int32_t X, int32_t Y,
                                               const std::function<bool(forms::TColor)>& Done,
                                               std::chrono::milliseconds Limit) {
    const auto Deadline = TClock::now() + Limit;
    for (;;) {
        const bool Held = Done(Screen.Pixel(X, Y));
        const auto Now = TClock::now();
        // Tested before the deadline, so a match on the last read counts even if it came late.
        if (Held)
            return Now;
        if (Now > Deadline)
            return std::nullopt;
    }
}

} // namespace bench
