// SPDX-License-Identifier: MIT

#include "window_look.h"

#include <cstdio>
#include <stdexcept>
#include <thread>

namespace bench {

using namespace std::chrono_literals;

namespace {

// The background is the colour the probe keeps once the first frames are on screen.
uint32_t SettledPixel(TScreen& Server, int X, int Y, uint32_t Bare) {
    const auto Deadline = TClock::now() + 10s;
    uint32_t Last = Bare;
    int Unchanged = 0;
    while (Unchanged < 50) {
        if (TClock::now() > Deadline)
            throw std::runtime_error("the window's background never settled");
        std::this_thread::sleep_for(5ms);
        const uint32_t Now = Server.Pixel(X, Y);
        Unchanged = Now == Last && Now != Bare ? Unchanged + 1 : 0;
        Last = Now;
    }
    return Last;
}

} // namespace

TWindowLook LearnWindow(TScreen& Server, const TCommand& Triangle) {
    TWindowLook Look;
    // The bare screen is of one colour (Xvfb -br), so any of its pixels tells it.
    Look.Bare = Server.Pixel(0, 0);
    auto Program = std::make_unique<TProcess>(Triangle);
    const auto Bounds = Server.WaitForWindow(10s);
    if (!Bounds)
        throw std::runtime_error("no window appeared for " + Triangle[0]);
    Look.Bounds = *Bounds;
    Look.ProbeX = Bounds->Left + Bounds->Width / 2;
    Look.ProbeY = Bounds->Top + Bounds->Height / 2;
    Look.Background = SettledPixel(Server, Look.ProbeX, Look.ProbeY, Look.Bare);
    EndShown(Server, Look, std::move(Program));
    return Look;
}

TCommand FloorCommand(const std::string& Floor, const TWindowLook& Look) {
    char Colour[8];
    std::snprintf(Colour, sizeof Colour, "%06x", Look.Background);
    return {Floor,
            std::to_string(Look.Bounds.Left),
            std::to_string(Look.Bounds.Top),
            std::to_string(Look.Bounds.Width),
            std::to_string(Look.Bounds.Height),
            Colour};
}

std::unique_ptr<TProcess> StartShown(TScreen& Server, const TWindowLook& Look,
                                     const TCommand& Command, double* Milliseconds) {
    const auto Start = TClock::now();
    auto Program = std::make_unique<TProcess>(Command);
    const auto Shown = Server.WaitForPixel(
        Look.ProbeX, Look.ProbeY, [&](uint32_t Pixel) { return Pixel == Look.Background; }, 20s);
    if (!Shown)
        throw std::runtime_error(Command[0] + " never showed its background");
    if (Milliseconds)
        *Milliseconds = std::chrono::duration<double, std::milli>(*Shown - Start).count();
    return Program;
}

void EndShown(TScreen& Server, const TWindowLook& Look, std::unique_ptr<TProcess> Program) {
    Program.reset();
    if (!Server.WaitForPixel(
            Look.ProbeX, Look.ProbeY, [&](uint32_t Pixel) { return Pixel == Look.Bare; }, 10s))
        throw std::runtime_error("a window stayed on screen after its program ended");
}

} // namespace bench
