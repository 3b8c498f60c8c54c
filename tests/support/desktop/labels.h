// SPDX-License-Identifier: MIT

#pragma once

#include "label_cycles.h"
#include "triangle_test.h"

#include <string>
#include <vector>

namespace e2e {

// A row of the label tests, which each suite gives: the program's scale, with what its
// environment needs for it, and the cycle pressed among the label presses.
struct TLabelCase {
    const char* Name;
    int32_t Scale;
    std::vector<std::string> Environment;
    TLabelCycle Cycle;
};

class Labels : public TTriangleTest, public testing::WithParamInterface<TLabelCase> {
protected:
    Labels();

    // Every screen pixel of each of LabelPoints.
    void PressEveryLabelPoint();
    // A press on the screen pixel of the point nearest to its label: the one a rounding of the
    // press's position would give to the label.
    void PressNextToLabel(const TNextToLabel& Point);
};

} // namespace e2e
