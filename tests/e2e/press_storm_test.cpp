#include "triangle_test.h"

#include <chrono>
#include <iostream>
#include <random>

using namespace e2e;
using forms::TPoint;

namespace {

// Full cycles of four presses, set by the build: fewer under the sanitizers, whose program runs
// several times slower.
constexpr int StormCycles = TRIANGLE_STORM_CYCLES;

class PressStorm : public TTriangleTest {
protected:
    // Anywhere in the client area away from its edges and below the labels (which end at y = 44),
    // so that no press lands on a label.
    TPoint RandomPoint() {
        std::uniform_int_distribution<int32_t> X(10, Client.Right - Client.Left - 10);
        std::uniform_int_distribution<int32_t> Y(60, Client.Bottom - Client.Top - 10);
        return {X(Random), Y(Random)};
    }

    // A cycle whose side AB is vertical: B and C each bring up the box, which is dismissed
    // before the next press (presses sent while it is coming up would still reach the window).
    void VerticalCycle(TPoint A, TPoint B, TPoint C, TPoint Clearing) {
        B.X = A.X;
        Press(A);
        for (const TPoint Failing : {B, C}) {
            Press(Failing);
            const Window Box = WaitForErrorBox();
            ASSERT_NE(Box, None) << "no box for the press at (" << Failing.X << ", " << Failing.Y
                                 << ") of a vertical side";
            ASSERT_TRUE(DismissErrorBox(Box)) << "Return did not close the box";
            ++Boxes;
        }
        Press(Clearing);
    }

    std::mt19937 Random{20240505};
    int Boxes = 0;
};

} // namespace

TEST_F(PressStorm, EveryPressCountsOnceAndMemoryStaysFlat) {
    const auto Start = std::chrono::steady_clock::now();
    // The first cycle meets every path once, the box included, so that the peak after it leaves
    // out what is built once and only the growth with use is measured.
    VerticalCycle({300, 300}, {300, 600}, {700, 400}, {1000, 800});
    ASSERT_FALSE(HasFatalFailure());
    ExpectShown(Blank(), "after the first cycle");
    const long FirstCycleKiB = Program->PeakResidentKiB();
    ASSERT_GT(FirstCycleKiB, 0) << "cannot read the program's peak memory";
    int Sent = 4;

    // As fast as XTest takes them: nothing waits for the program but the boxes.
    std::bernoulli_distribution Vertical(1.0 / 16);
    for (int Cycle = 2; Cycle < StormCycles; ++Cycle, Sent += 4) {
        const TPoint A = RandomPoint(), B = RandomPoint(), C = RandomPoint();
        const TPoint Clearing = RandomPoint();
        if (Vertical(Random)) {
            VerticalCycle(A, B, C, Clearing);
            ASSERT_FALSE(HasFatalFailure()) << "in cycle " << Cycle;
            continue;
        }
        Press(A);
        Press(B.X == A.X ? TPoint{B.X + 1, B.Y} : B);
        Press(C);
        Press(Clearing);
    }

    // The last cycle: a lost or doubled press anywhere before would shift it in the count and
    // draw something else. A horizontal side puts the foot where no arithmetic is needed.
    const TPoint A{200, 300}, B{900, 300}, C{500, 120}, F{500, 300};
    Press(A);
    Press(B);
    Press(C);
    ExpectShown(Blank().Triangle(A, B, C, F), "the last triangle after the storm");
    Press({1000, 800});
    Sent += 4;
    ExpectShown(Blank(), "after the last clearing press");
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    const long AfterStormKiB = Program->PeakResidentKiB();

    std::cout << "presses sent: " << Sent << " in " << StormCycles << " cycles, " << Boxes
              << " boxes dismissed, " << Seconds << " s; peak RSS after the first cycle "
              << FirstCycleKiB << " KiB, after the storm " << AfterStormKiB << " KiB\n";
    RecordProperty("PressesSent", Sent);
    RecordProperty("BoxesDismissed", Boxes);
    RecordProperty("FirstCyclePeakKiB", static_cast<int>(FirstCycleKiB));
    RecordProperty("AfterStormPeakKiB", static_cast<int>(AfterStormKiB));
    EXPECT_LE(AfterStormKiB - FirstCycleKiB, 1024) << "the peak grew by more than 1 MiB";
}
