// SPDX-License-Identifier: MIT

#pragma once

#include "label_cycles.h"
#include "triangle_test.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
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

// What the window goes through before the label tests, each a change of the windows that the
// window system has for the program: none; an error box made, shown and closed, twice; the window
// unmapped and mapped again; its size changed and changed back.
enum class TWindowChange : uint8_t { Nothing, ErrorBoxes, MinimiseAndRestore, FullScreenAndBack };

struct TWindowChangeCase {
    const char* Name;
    TWindowChange Change;
};

inline constexpr TWindowChangeCase WindowChanges[] = {
    {"FromTheStart", TWindowChange::Nothing},
    {"AfterTheErrorBoxes", TWindowChange::ErrorBoxes},
    {"AfterMinimisingAndRestoring", TWindowChange::MinimiseAndRestore},
    {"AfterFullScreenAndBack", TWindowChange::FullScreenAndBack},
};

using TLabelRun = std::tuple<TLabelCase, TWindowChangeCase>;

// A suite's rows of the label tests, each after each change of the window.
template <std::size_t Count> auto AfterEachWindowChange(const TLabelCase (&Cases)[Count]) {
    return testing::Combine(testing::ValuesIn(Cases), testing::ValuesIn(WindowChanges));
}

class Labels : public TTriangleTest, public testing::WithParamInterface<TLabelRun> {
protected:
    Labels();
    // Starts the program and puts its window through the row's change, which leaves the count at
    // zero and the client area empty.
    void SetUp() override;

    // Every screen pixel of each of LabelPoints.
    void PressEveryLabelPoint();
    // A press on the screen pixel of the point nearest to its label: the one a rounding of the
    // press's position would give to the label.
    void PressNextToLabel(const TNextToLabel& Point);

private:
    void ShowAndCloseErrorBoxes();
    void FullScreenAndBack();
};

} // namespace e2e
