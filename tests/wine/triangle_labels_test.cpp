// SPDX-License-Identifier: MIT

#include "labels.h"

using namespace e2e;

namespace {

// Under Wine the window has no child for a label: the window itself decides that a press on
// Label5 or Label6 is the label's, and that one on the hidden Label1 is its own. A lies just left
// of Label5 and B just right of Label6, C on Label1; the next A just above Label5, the next B just
// below Label6. The program's pixels are the screen's.
const TLabelCase LabelCases[] = {{.Name = "AroundTheOuterSidesAndOnTheHiddenLabel1",
                                  .Scale = 1,
                                  .Environment = {},
                                  .Cycle = OuterSides}};

} // namespace

INSTANTIATE_TEST_SUITE_P(, Labels, AfterEachWindowChange(LabelCases), CombinedCaseName);
