// SPDX-License-Identifier: MIT

#include "triangle_test.h"
#include "wait.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <random>

using namespace e2e;
using forms::TPoint;

namespace {

constexpr int StormCycles = 1000;
// Set by the build: whether the peak memory is judged, or only reported.
constexpr bool BoundsMemory = TRIANGLE_STORM_BOUNDS_MEMORY;

class PressStorm : public TTriangleTest {
protected:
    // Away from the edges of the client area and from the labels, so that no press lands on
    // either.
    TPoint StormPoint() { return RandomPoint(Random, 10); }

    // Each press is handed out to the program before the next is sent, as fast as the server
    // does that; the program is not waited for.
    void StormPress(TPoint At) {
        Press(At);
        ++Sent;
    }

    void Cycle(TPoint A, TPoint B, TPoint C, TPoint Clearing) {
        for (const TPoint At : {A, B, C, Clearing})
            StormPress(At);
    }

    // A cycle whose side AB is vertical: B and C each bring up the box, which is dismissed
    // before the next press, as a person must.
    void VerticalCycle(TPoint A, TPoint B, TPoint C, TPoint Clearing) {
        B.X = A.X;
        StormPress(A);
        for (const TPoint Failing : {B, C}) {
            StormPress(Failing);
            const Window Box = WaitForErrorBox();
            ASSERT_NE(Box, None) << "no box for the press at (" << Failing.X << ", " << Failing.Y
                                 << ") of a vertical side";
            ASSERT_TRUE(DismissErrorBox(Box)) << "Return did not close the box";
            ++Boxes;
        }
        StormPress(Clearing);
    }

    std::mt19937 Random{20240505};
    int Sent = 0;
    int Boxes = 0;
};

} // namespace

TEST_F(PressStorm, EveryPressCountsOnceAndMemoryStaysFlat) {
    const auto Start = std::chrono::steady_clock::now();
    // The first cycle meets every path once: the box, and a side from the top to the bottom of
    // the client area, which has the figure memory supplied for most of its rows. What is held
    // after it leaves out what is built once, so that only growth with use is measured.
    const int32_t Middle = (Client.Right - Client.Left) / 2;
    const int32_t Bottom = Client.Bottom - Client.Top - 10;
    VerticalCycle({Middle, 60}, {Middle, Bottom}, {100, 400}, {Middle + 100, 400});
    ASSERT_FALSE(HasFatalFailure());
    ExpectShown(Blank(), "after the first cycle");
    const long FirstCycleKiB = Program->MemoryShare().AnonymousKiB;
    const long FirstCyclePeakKiB = Program->PeakResidentKiB();

    std::bernoulli_distribution Vertical(1.0 / 16);
    for (int Number = 2; Number < StormCycles; ++Number) {
        const TPoint A = StormPoint(), B = StormPoint(), C = StormPoint();
        const TPoint Clearing = StormPoint();
        if (Vertical(Random))
            VerticalCycle(A, B, C, Clearing);
        else
            Cycle(A, {B.X == A.X ? B.X + 1 : B.X, B.Y}, C, Clearing);
        ASSERT_FALSE(HasFatalFailure()) << "in cycle " << Number;
    }

    // The last cycle: a lost or doubled press anywhere before would shift it in the count and
    // draw something else. A horizontal side puts the foot where no arithmetic is needed.
    const TPoint A{200, 300}, B{900, 300}, C{500, 120}, F{500, 300};
    for (const TPoint At : {A, B, C})
        StormPress(At);
    ExpectShown(Blank().Triangle(A, B, C, F), "the last triangle after the storm");
    StormPress({1000, 800});
    ExpectShown(Blank(), "after the last clearing press");
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    // Held now, once the program has caught up: the heap and other anonymous memory, which the
    // program alone decides. The peak is only reported: how far the program fell behind the storm
    // depends on what else the machine runs, and so does how much of the heap that took.
    const long AfterStormKiB = Program->MemoryShare().AnonymousKiB;
    const long AfterStormPeakKiB = Program->PeakResidentKiB();

    std::cout << "presses sent: " << Sent << " in " << StormCycles << " cycles, " << Boxes
              << " boxes dismissed, " << Seconds << " s; anonymous memory after the first cycle "
              << FirstCycleKiB << " KiB, after the storm " << AfterStormKiB << " KiB; peak RSS "
              << FirstCyclePeakKiB << " KiB, then " << AfterStormPeakKiB << " KiB\n";
    RecordProperty("PressesSent", Sent);
    RecordProperty("BoxesDismissed", Boxes);
    RecordProperty("FirstCycleAnonymousKiB", static_cast<int>(FirstCycleKiB));
    RecordProperty("AfterStormAnonymousKiB", static_cast<int>(AfterStormKiB));
    RecordProperty("FirstCyclePeakKiB", static_cast<int>(FirstCyclePeakKiB));
    RecordProperty("AfterStormPeakKiB", static_cast<int>(AfterStormPeakKiB));
    EXPECT_EQ(Sent, 4 * StormCycles);
    // A few bytes a press, kept, would show: 4,000 presses.
    if (BoundsMemory) {
        EXPECT_LE(AfterStormKiB - FirstCycleKiB, 256)
            << "the program holds more than 256 KiB more after the storm";
    }

    // A clean end; in a sanitizer build LeakSanitizer runs there and fails it for any leak.
    Program->Signal(SIGTERM);
    ExpectEndsWithCodeZero(WaitLimit, "SIGTERM");
}
