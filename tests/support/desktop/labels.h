// SPDX-License-Identifier: MIT

#pragma once

#include "triangle_test.h"

#include <string>
#include <vector>

namespace e2e {

// A point just outside Label5 (client 104..108, 32..44) or Label6 (352..356, 32..44), and the
// way Towards the label from there (-1, 0 or 1 each way).
struct TNextToLabel {
    forms::TPoint At, Towards;
};

// A row of the label tests, which each suite gives: the program's scale, with what its
// environment needs for it, and a cycle pressed among the label presses: A and B next to the
// labels, then C with its foot F, then the next cycle's A and B next to the labels' other sides.
struct TLabelCase {
    const char* Name;
    int32_t Scale;
    std::vector<std::string> Environment;
    TNextToLabel A, B;
    forms::TPoint C, F;
    TNextToLabel NextA, NextB;
};

class Labels : public TTriangleTest, public testing::WithParamInterface<TLabelCase> {
protected:
    Labels();

    // Every screen pixel of the corners and middles of both labels, one label and then the
    // other, so that no two presses make a double click.
    void PressEveryLabelPoint();
    // A press on the screen pixel of the point nearest to its label: the one a rounding of the
    // press's position would give to the label.
    void PressNextToLabel(const TNextToLabel& Point);
};

} // namespace e2e
