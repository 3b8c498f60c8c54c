// SPDX-License-Identifier: MIT

#include "presses.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace bench {

using namespace std::chrono_literals;

void PressCycle(TServer& Server, const TWindowLook& Look, int Cycle,
                std::vector<double>& Milliseconds) {
    const TBounds& Window = Look.Bounds;
    const int Shift = (Cycle % 10) * 8;
    const auto At = [&](double X, double Y) {
        return std::pair{Window.Left + static_cast<int>(X * Window.Width) + Shift,
                         Window.Top + static_cast<int>(Y * Window.Height)};
    };
    // Below the labels, away from the probe, with A and B never on one vertical.
    const auto A = At(0.15, 0.4), B = At(0.65, 0.7), C = At(0.4, 0.15);
    const std::pair<std::pair<int, int>, bool> Presses[] = {
        {A, false}, {B, false}, {C, false}, {A, true}};
    for (const auto& [Point, Clears] : Presses) {
        const auto [X, Y] = Point;
        Server.Input.MoveTo(X, Y);
        std::this_thread::sleep_for(1ms); // the motion handled before the press is timed
        const auto Start = TClock::now();
        Server.Input.SendPress();
        const auto Shown = WaitForPixel(
            Server.Screen, X, Y,
            [&](forms::TColor Pixel) { return Clears == (Pixel == Look.Background); }, 5s);
        Server.Input.Release();
        if (!Shown)
            throw std::runtime_error("a press never showed on screen");
        Milliseconds.push_back(std::chrono::duration<double, std::milli>(*Shown - Start).count());
        std::this_thread::sleep_for(2ms); // the release handled before the next press
    }
}

std::vector<TSummary> MeasurePresses(TServer& Server, const TWindowLook& Look,
                                     const std::vector<TProgram>& Programs, int Cycles) {
    // Long enough that a start and an end are little of a block, short enough that a change in
    // the machine's load meets every program.
    constexpr int BlockCycles = 25;
    std::vector<std::vector<double>> Milliseconds(Programs.size());
    for (int First = 0, Block = 0; First < Cycles; First += BlockCycles, ++Block)
        for (size_t Turn = 0; Turn < Programs.size(); ++Turn) {
            const size_t Index = (Turn + static_cast<size_t>(Block)) % Programs.size();
            auto Program = StartShown(Server, Look, Programs[Index].Command);
            std::this_thread::sleep_for(ReactionTime);
            for (int Cycle = First; Cycle < std::min(First + BlockCycles, Cycles); ++Cycle)
                PressCycle(Server, Look, Cycle, Milliseconds[Index]);
            EndShown(Server, Look, std::move(Program));
        }
    return SummariseEach(std::move(Milliseconds));
}

} // namespace bench
