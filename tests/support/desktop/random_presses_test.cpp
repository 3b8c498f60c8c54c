// SPDX-License-Identifier: MIT

#include "triangle_test.h"
// After gtest, as triangle_test.h explains.
#include "construction/construction_state.h"
#include "construction/press_sequence.h"
#include "forms/memory_surface.h"

#include <random>

using namespace e2e;
using forms::TPoint;

namespace {

constexpr int Presses = 300;

// The program against the construction of this build, press for press: the same presses go to
// the program and to the press cycle drawing on a surface in memory, and the screen must show
// that surface's pixels after each.
class RandomPresses : public TTriangleTest {
protected:
    std::mt19937 Random{20241222};
};

} // namespace

TEST_F(RandomPresses, DrawWhatTheConstructionDrawsPixelForPixel) {
    forms::TMemorySurface Expected(Client.Right - Client.Left, Client.Bottom - Client.Top,
                                   Background);
    construction::ConstructionState = {};
    construction::FormCreate(nullptr);
    // Now and then B straight below or above A, whose vertical side brings up the box twice.
    std::bernoulli_distribution Vertical(1.0 / 16);
    TPoint A;
    int Boxes = 0;
    for (int Number = 1; Number <= Presses; ++Number) {
        TPoint At = RandomPoint(Random);
        const int32_t Count = construction::ConstructionState.PressCount;
        if (Count == 0)
            A = At;
        else if (Count == 1 && Vertical(Random))
            At.X = A.X;
        bool Failed = false;
        try {
            construction::FormMouseDown(Expected, nullptr, forms::TMouseButton::mbLeft, {}, At.X,
                                        At.Y);
        } catch (const std::exception&) {
            Failed = true;
        }
        Press(At);
        const std::string When = "after press " + std::to_string(Number) + " at (" +
                                 std::to_string(At.X) + ", " + std::to_string(At.Y) + ")";
        if (Failed) {
            const Window Box = WaitForErrorBox();
            ASSERT_NE(Box, None) << When;
            ASSERT_TRUE(DismissErrorBox(Box)) << "Return did not close the box " << When;
            ++Boxes;
        }
        ExpectShown(Expected.Bitmap(), When);
        ASSERT_FALSE(HasFailure());
    }
    RecordProperty("BoxesDismissed", Boxes);
    EXPECT_GT(Boxes, 0) << "no vertical side among the presses";
}
