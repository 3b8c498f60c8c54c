// SPDX-License-Identifier: MIT

#pragma once

#include "forms/canvas.h"

namespace e2e {

// Triangles whose foot is exact without any arithmetic of ours: a horizontal or 45-degree side.
// The last one is the case that only the 80-bit formulas with ties to even get right. The desktop
// suites press them, and the browser suite reads them from the pictures its tool writes.
struct TPressCycleCase {
    const char* Name;
    forms::TPoint A, B, C, F;
};

inline constexpr TPressCycleCase PressCycleCases[] = {
    {"foot inside AB", {100, 100}, {300, 100}, {200, 50}, {200, 100}},
    {"foot beyond B", {100, 100}, {200, 100}, {300, 40}, {300, 100}},
    {"side at 45 degrees", {400, 300}, {600, 500}, {400, 500}, {500, 400}},
    {"C on AB", {700, 200}, {900, 200}, {800, 200}, {800, 200}},
    {"foot exact to the pixel", {100, 600}, {200, 700}, {100, 601}, {100, 600}},
};

} // namespace e2e
