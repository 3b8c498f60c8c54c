// SPDX-License-Identifier: MIT

#pragma once

#include "x_server.h"

#include <cstdint>
#include <string>

namespace e2e {

// A desktop session of a test's own, not the shared one: its X server with its window manager,
// which the test may take down or give another size, and the private runtime directory
// (XDG_RUNTIME_DIR) that a session gives its programs.
class TOwnSession {
public:
    TOwnSession(int32_t Width, int32_t Height, bool WithWindowManager = true, int BitsPerPixel = 24,
                TScreenKind Kind = TScreenKind::Virtual);
    ~TOwnSession();
    TOwnSession(const TOwnSession&) = delete;
    TOwnSession& operator=(const TOwnSession&) = delete;

    // The entry for a program's environment.
    std::string RuntimeDirectoryEntry() const { return "XDG_RUNTIME_DIR=" + RuntimeDirectory; }

    TXServer Server;

private:
    std::string RuntimeDirectory;
};

} // namespace e2e
