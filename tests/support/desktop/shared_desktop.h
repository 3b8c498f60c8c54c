// SPDX-License-Identifier: MIT

#pragma once

#include "forms/bitmap.h"
#include "forms/colors.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// What a suite runs on its shared desktop besides the X server and the window manager, up while
// the tests run: whatever its programs need there, the colour their windows should show, and what
// its platform does differently with them, which the scenarios that both suites run ask here.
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
    // Whether the window system keeps what each window shows and puts it back itself where
    // another window uncovers it, asking the program for no repaint, as a compositing desktop
    // does.
    virtual bool KeepsCoveredPixels() const { return false; }
    // Whether the window manager is told that a modal box is modal: where it is not, the system
    // keeps the box's owner from input itself.
    virtual bool MarksModalBoxes() const { return true; }
    // Whether a program may learn that its window was minimised only a while after the window
    // went: brought back before then, the window would never have been minimised for it.
    virtual bool TellsOfMinimisingLate() const { return false; }
    // The client area of the system's own error box with Caption and Text, as it shows on the
    // desktop alone, where the system draws a program's error boxes; none where the program
    // draws its own. Called while no program under test runs.
    virtual std::optional<forms::TBitmap> SystemErrorBox(const std::string& /*Caption*/,
                                                         const std::string& /*Text*/) {
        return std::nullopt;
    }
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
// What the desktop does with the program's windows, where the platforms differ: see
// TDesktopSetUp.
bool KeepsCoveredPixels();
bool MarksModalBoxes();
bool TellsOfMinimisingLate();
std::optional<forms::TBitmap> SystemErrorBox(const std::string& Caption, const std::string& Text);

// Called once by main before the tests run.
void UseSharedDesktop(const std::string& Program, std::unique_ptr<TDesktopSetUp> SetUp);

} // namespace e2e
