// SPDX-License-Identifier: MIT

#pragma once

// GoogleTest before the X headers, whose macros (None, Status, Bool) would rename its own.
#include "case_name.h"

#include <gtest/gtest.h>

// The driver, whose headers bring in Xlib.
#include "desktop.h"
#include "input.h"
#include "picture.h"
#include "process.h"
#include "screen.h"
#include "x_connection.h"

#include <chrono>
#include <memory>
#include <random>
#include <string>

namespace e2e {

// One run of the program on the shared desktop, from its window coming up to the end of the
// test, and what a person does with it: press here, see this picture, see the box.
class TTriangleTest : public testing::Test {
protected:
    TTriangleTest();
    // On the X server ServerName, with the NAME=VALUE entries of Extra in the program's
    // environment, each of its pixels Scale x Scale pixels on screen.
    TTriangleTest(const std::string& ServerName, std::vector<std::string> Extra,
                  int32_t AScale = 1);
    // Starts the program and waits until its window is up, maximised and painted.
    void SetUp() override;
    // Shows what the program wrote to standard error if the test failed, and ends the program.
    void TearDown() override;

    // Presses at client-area coordinates, in the program's pixels.
    void Press(forms::TPoint At, unsigned Button = Button1);
    // Presses at a pixel of the screen, in client-area coordinates of the screen's pixels: one of
    // the Scale x Scale pixels that each of the program's pixels is.
    void PressScreenPixel(forms::TPoint At);
    void DoubleClick(forms::TPoint At);
    // Waits until the client area shows Expected, in the program's pixels, leaving out the screen
    // pixels of Ignored (client-area coordinates); a failure, with the difference, if it does not.
    void ExpectShown(const TPicture& Expected, const std::string& When,
                     const forms::TRect& Ignored = {});
    // The same for a picture of the client area in the screen's pixels.
    void ExpectShown(const forms::TBitmap& Expected, const std::string& When,
                     const forms::TRect& Ignored = {});
    // An empty client area in the program's pixels, to draw what should show on.
    TPicture Blank() const;
    // A point anywhere in the client area below the labels, which end at y = 44, at least Margin
    // pixels away from them and from the area's edges, in the program's pixels.
    forms::TPoint RandomPoint(std::mt19937& Random, int32_t Margin = 0) const;
    // Presses A, B and C, whose foot is F, and then Clearing, checking the screen after each.
    void ExpectCycle(forms::TPoint A, forms::TPoint B, forms::TPoint C, forms::TPoint F,
                     forms::TPoint Clearing);
    // Waits for a second window of the program to come up and take the keyboard, unless keys
    // reach it wherever the server sends them among the program's windows: the error box. None,
    // after a failure, if it does not.
    Window WaitForErrorBox();
    // Presses A and then B straight below it, a vertical side, and waits for the box.
    Window OpenErrorBox();
    // Closes the box with Return, as a person would; whether it went and the main window took
    // the keyboard back.
    bool DismissErrorBox(Window Box);
    // Waits until Window is no longer on screen; whether it went.
    bool WaitUntilGone(Window Gone);
    // Minimises the window and brings it back, as a taskbar does; a failure unless it comes back
    // maximised where it stood. The window manager may still be growing it from its icon, where
    // a press would miss it, until the client area shows in full.
    void MinimiseAndRestore();
    // Waits up to Limit for the program to end, told to by What, and expects exit code 0.
    void ExpectEndsWithCodeZero(std::chrono::milliseconds Limit, const std::string& What);
    // Expects the hand pointer over the whole client area, the labels included.
    void ExpectHandPointer();

    std::vector<std::string> Environment;
    // The command that starts the program, if not the one the desktop gives, and the standard
    // descriptors it starts without; a derived fixture may set them.
    std::vector<std::string> Command;
    std::vector<int> ClosedDescriptors;
    TXConnection Connection;
    TScreen Screen{Connection};
    TInput Input{Connection};
    TDesktop Desktop{Connection};
    std::unique_ptr<TProcess> Program;
    Window MainWindow = None;
    // The client area in root-window coordinates, and its background.
    forms::TRect Client;
    forms::TColor Background = 0;
    // Whether the window was maximised, filling the screen, when it came up.
    bool CameUpMaximised = false;

    // Screen pixels per program pixel, each way.
    const int32_t Scale;

private:
    // The image the server shows for a cursor-font shape, as it would for any program using it:
    // the pointer is put over a small window of ours that uses that cursor.
    TCursorImage StandardCursorImage(unsigned Shape);
    // Expected as the screen shows it, each of its pixels Scale x Scale.
    forms::TBitmap OnScreen(const TPicture& Expected) const;

    int FailedPictures = 0;
};

// An area as a message shows it: "(left, top) width x height".
std::string Describe(const forms::TRect& Area);

} // namespace e2e
