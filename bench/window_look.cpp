// SPDX-License-Identifier: MIT

#include "window_look.h"

#include <cstdio>
#include <stdexcept>
#include <thread>

namespace bench {

using namespace std::chrono_literals;

namespace {

// The first mapped top-level window of at least 100 x 100 pixels, once there is one.
std::optional<TBounds> WaitForWindow(const e2e::TXConnection& Connection,
                                     std::chrono::milliseconds Limit) {
    const auto Deadline = TClock::now() + Limit;
    while (TClock::now() < Deadline) {
        Window Root = None, Parent = None, *Children = nullptr;
        unsigned Count = 0;
        XQueryTree(Connection.Get(), Connection.Root(), &Root, &Parent, &Children, &Count);
        std::optional<TBounds> Found;
        for (unsigned Index = 0; Index < Count && !Found; ++Index) {
            XWindowAttributes Attributes;
            if (XGetWindowAttributes(Connection.Get(), Children[Index], &Attributes) &&
                Attributes.map_state == IsViewable && !Attributes.override_redirect &&
                Attributes.width >= 100 && Attributes.height >= 100)
                Found = TBounds{Attributes.x, Attributes.y, Attributes.width, Attributes.height};
        }
        if (Children)
            XFree(Children);
        if (Found)
            return Found;
        std::this_thread::sleep_for(2ms);
    }
    return std::nullopt;
}

// The background is the colour the probe keeps once the first frames are on screen.
forms::TColor SettledPixel(const e2e::TScreen& Screen, int32_t X, int32_t Y, forms::TColor Bare) {
    const auto Deadline = TClock::now() + 10s;
    forms::TColor Last = Bare;
    int Unchanged = 0;
    while (Unchanged < 50) {
        if (TClock::now() > Deadline)
            throw std::runtime_error("the window's background never settled");
        std::this_thread::sleep_for(5ms);
        const forms::TColor Now = Screen.Pixel(X, Y);
        Unchanged = Now == Last && Now != Bare ? Unchanged + 1 : 0;
        Last = Now;
    }
    return Last;
}

} // namespace

TServer::TServer(const std::string& ADisplayName)
    : DisplayName(ADisplayName), Connection(DisplayName) {}

std::unique_ptr<e2e::TProcess> TServer::Start(const TCommand& Command) const {
    return std::make_unique<e2e::TProcess>(Command, DisplayName,
                                           std::vector<std::string>{"XDG_SESSION_TYPE=x11"});
}

TWindowLook LearnWindow(TServer& Server, const TCommand& Triangle) {
    TWindowLook Look;
    // The bare screen is of one colour (Xvfb -br), so any of its pixels tells it.
    Look.Bare = Server.Screen.Pixel(0, 0);
    auto Program = Server.Start(Triangle);
    const auto Bounds = WaitForWindow(Server.Connection, 10s);
    if (!Bounds)
        throw std::runtime_error("no window appeared for " + Triangle[0] + ": " +
                                 Program->Stderr());
    Look.Bounds = *Bounds;
    Look.ProbeX = Bounds->Left + Bounds->Width / 2;
    Look.ProbeY = Bounds->Top + Bounds->Height / 2;
    Look.Background = SettledPixel(Server.Screen, Look.ProbeX, Look.ProbeY, Look.Bare);
    EndShown(Server, Look, std::move(Program));
    return Look;
}

TCommand FloorCommand(const std::string& Floor, const TBounds& Bounds, forms::TColor Background) {
    char Colour[8];
    std::snprintf(Colour, sizeof Colour, "%06x", Background);
    return {Floor,
            std::to_string(Bounds.Left),
            std::to_string(Bounds.Top),
            std::to_string(Bounds.Width),
            std::to_string(Bounds.Height),
            Colour};
}

std::unique_ptr<e2e::TProcess> StartShown(TServer& Server, const TWindowLook& Look,
                                          const TCommand& Command, double* Milliseconds) {
    const auto Start = TClock::now();
    auto Program = Server.Start(Command);
    const auto Shown = WaitForPixel(
        Server.Screen, Look.ProbeX, Look.ProbeY,
        [&](forms::TColor Pixel) { return Pixel == Look.Background; }, 20s);
    if (!Shown)
        throw std::runtime_error(Command[0] + " never showed its background: " + Program->Stderr());
    if (Milliseconds)
        *Milliseconds = std::chrono::duration<double, std::milli>(*Shown - Start).count();
    return Program;
}

void EndShown(TServer& Server, const TWindowLook& Look, std::unique_ptr<e2e::TProcess> Program) {
    Program.reset();
    if (!WaitForPixel(
            Server.Screen, Look.ProbeX, Look.ProbeY,
            [&](forms::TColor Pixel) { return Pixel == Look.Bare; }, 10s))
        throw std::runtime_error("a window stayed on screen after its program ended");
}

} // namespace bench
