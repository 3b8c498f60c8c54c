// SPDX-License-Identifier: MIT

#include "labels.h"

using namespace e2e;

namespace {

// At scale two each of the program's pixels is four on screen, and a press on any of the four is
// a press on that one pixel, the labels' border pixels included. Every press lies within the
// program's 640 x 502 pixels at scale two. A lies just right of Label5 and B just left of Label6;
// the next A just above and left of Label5, the next B just below and right of Label6.
TLabelCase AtScale(const char* Name, int32_t Scale, std::vector<std::string> Environment = {}) {
    Environment.push_back("QT_SCALE_FACTOR=" + std::to_string(Scale));
    return {
        .Name = Name, .Scale = Scale, .Environment = std::move(Environment), .Cycle = InnerSides};
}

// With a native window for every control, the X server hands a press on a label to the label's
// own window, in its own coordinates, which the toolkit puts at the label's place scaled. At scale
// one figures go straight to the main window's X window, where the labels' would hide them.
const TLabelCase LabelCases[] = {
    AtScale("AtScaleOne", 1), AtScale("AtScaleTwo", 2),
    AtScale("InNativeWindowsAtScaleTwo", 2, {"QT_USE_NATIVE_WINDOWS=1"})};

} // namespace

INSTANTIATE_TEST_SUITE_P(, Labels, AfterEachWindowChange(LabelCases), CombinedCaseName);
