// SPDX-License-Identifier: MIT

#pragma once

#include "forms/canvas.h"

namespace e2e {

// The label tests' presses, which the desktop suites make and the browser suite reads from the
// pictures its tool writes.

// A point just outside Label5 (client 104..108, 32..44) or Label6 (352..356, 32..44), and the
// way Towards the label from there (-1, 0 or 1 each way).
struct TNextToLabel {
    forms::TPoint At, Towards;
};

// The corners and middles of both labels, one label and then the other, so that no two presses
// make a double click.
inline constexpr forms::TPoint LabelPoints[] = {{104, 32}, {352, 32}, {108, 32}, {356, 32},
                                                {104, 44}, {352, 44}, {108, 44}, {356, 44},
                                                {106, 38}, {354, 38}};

// A cycle pressed among the label presses: A and B next to the labels, then C with its foot F,
// then the next cycle's A and B next to the labels' other sides.
struct TLabelCycle {
    TNextToLabel A, B;
    forms::TPoint C, F;
    TNextToLabel NextA, NextB;
};

// Between the labels' inner sides, C well below them.
inline constexpr TLabelCycle InnerSides{.A = {{109, 38}, {-1, 0}},
                                        .B = {{351, 38}, {1, 0}},
                                        .C = {230, 200},
                                        .F = {230, 38},
                                        .NextA = {{103, 31}, {1, 1}},
                                        .NextB = {{357, 45}, {-1, -1}}};
// Around the labels' outer sides, C on the hidden Label1.
inline constexpr TLabelCycle OuterSides{.A = {{103, 38}, {1, 0}},
                                        .B = {{357, 38}, {-1, 0}},
                                        .C = {200, 12},
                                        .F = {200, 38},
                                        .NextA = {{106, 31}, {0, 1}},
                                        .NextB = {{354, 45}, {0, -1}}};

} // namespace e2e
