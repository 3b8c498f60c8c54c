// SPDX-License-Identifier: MIT

#include "presses.h"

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

TSummary MeasurePresses(TServer& Server, const TWindowLook& Look, const TCommand& Triangle,
                        int Cycles) {
    auto Program = StartShown(Server, Look, Triangle);
    std::vector<double> Milliseconds;
    for (int Cycle = 0; Cycle < Cycles; ++Cycle)
        PressCycle(Server, Look, Cycle, Milliseconds);
    EndShown(Server, Look, std::move(Program));
    return Summarise(Milliseconds);
}

} // namespace bench
