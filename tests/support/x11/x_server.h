// SPDX-License-Identifier: MIT

#pragma once

#include "process.h"

#include <cstdint>
#include <memory>
#include <string>

namespace e2e {

// What shows an X server's screen: a virtual framebuffer (Xvfb), or the monitors of the server a
// desktop runs (Xorg, on its driver without hardware), which RandR switches off and on as a person
// unplugs a monitor.
enum class TScreenKind { Virtual, OfMonitors };

// An X server on a free display with a window manager (openbox) running on it, for as long as the
// object lives. The server keeps its state between clients (-noreset), so that the programs
// started one after another all meet the same desktop.
class TXServer {
public:
    // Without a window manager, as a kiosk or a bare session runs programs, if WithWindowManager
    // is false; its screen BitsPerPixel deep. A screen of monitors is at most Width x Height,
    // as its largest mode.
    TXServer(int32_t Width, int32_t Height, bool WithWindowManager = true, int BitsPerPixel = 24,
             TScreenKind Kind = TScreenKind::Virtual);
    ~TXServer();
    TXServer(const TXServer&) = delete;
    TXServer& operator=(const TXServer&) = delete;

    const std::string& DisplayName() const { return Name; }
    // Kills the server at once, as a crash would, and waits until it has gone.
    void Kill();

private:
    // Where a server of monitors finds its configuration and writes its log.
    std::string Folder;
    std::unique_ptr<TProcess> Server;
    std::string Name;
    std::unique_ptr<TProcess> WindowManager;
};

} // namespace e2e
