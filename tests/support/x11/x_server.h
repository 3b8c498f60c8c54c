// SPDX-License-Identifier: MIT

#pragma once

#include "process.h"

#include <cstdint>
#include <memory>
#include <string>

namespace e2e {

// A virtual X server (Xvfb) on a free display with a window manager (openbox) running on it, for
// as long as the object lives. The server keeps its state between clients (-noreset), so that
// the programs started one after another all meet the same desktop.
class TXServer {
public:
    // Without a window manager, as a kiosk or a bare session runs programs, if WithWindowManager
    // is false; its screen BitsPerPixel deep.
    TXServer(int32_t Width, int32_t Height, bool WithWindowManager = true, int BitsPerPixel = 24);
    ~TXServer();
    TXServer(const TXServer&) = delete;
    TXServer& operator=(const TXServer&) = delete;

    const std::string& DisplayName() const { return Name; }
    // Kills the server at once, as a crash would, and waits until it has gone.
    void Kill();

private:
    std::unique_ptr<TProcess> Server;
    std::string Name;
    std::unique_ptr<TProcess> WindowManager;
};

} // namespace e2e
