// SPDX-License-Identifier: MIT

#pragma once

#include "forms/colors.h"

#include <memory>
#include <string>
#include <vector>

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
    // The command that starts Program on this desktop: the program itself, unless something
    // else runs it there.
    virtual std::vector<std::string> Command(const std::string& Program) const { return {Program}; }
    // Whether a key that the server sends to any window of a program there reaches the window
    // the program has given the keyboard itself; else only the window the server sends it to
    // gets it.
    virtual bool KeysReachTheProgramsFocus() const { return false; }
};

// The desktop that every test of this binary shares (one Xvfb with openbox, started before the
// first test and stopped after the last), the program under test and the colour its window
// should show.
const std::string& DisplayName();
const std::string& ProgramPath();
// The command that starts the program under test, and how keys reach its windows.
std::vector<std::string> ProgramCommand();
bool KeysReachTheProgramsFocus();
forms::TColor ButtonFace();

// Called once by main before the tests run.
void UseSharedDesktop(const std::string& Program, std::unique_ptr<TDesktopSetUp> SetUp);

} // namespace e2e
