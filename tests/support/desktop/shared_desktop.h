// SPDX-License-Identifier: MIT

#pragma once

#include "forms/colors.h"

#include <memory>
#include <string>

namespace e2e {

// What a suite runs on its shared desktop besides the X server and the window manager, up while
// the tests run: whatever its programs need there, and the colour their windows should show.
class TDesktopSetUp {
public:
    virtual ~TDesktopSetUp() = default;
    // Called once the server is up; the button-face colour of the desktop.
    virtual forms::TColor Open(const std::string& DisplayName) = 0;
    // Called before the server goes.
    virtual void Close() {}
};

// The desktop that every test of this binary shares (one Xvfb with openbox, started before the
// first test and stopped after the last), the program under test and the colour its window
// should show.
const std::string& DisplayName();
const std::string& ProgramPath();
forms::TColor ButtonFace();

// Called once by main before the tests run.
void UseSharedDesktop(const std::string& Program, std::unique_ptr<TDesktopSetUp> SetUp);

} // namespace e2e
