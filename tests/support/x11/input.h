// SPDX-License-Identifier: MIT

#pragma once

#include "x_connection.h"

#include <X11/X.h>
#include <cstdint>

namespace e2e {

// Real input through the XTest extension: the server takes these events as if a person moved
// the mouse, pressed its buttons and typed. Positions are in root-window pixels. Apart from
// SendPress, a call returns once the server has handed its events out to the windows they go
// to; what a program makes of them comes after.
class TInput {
public:
    explicit TInput(const TXConnection& AConnection);

    void MoveTo(int32_t X, int32_t Y);
    // Moves there, presses Button and lets it go.
    void Click(int32_t X, int32_t Y, unsigned Button = Button1);
    // Two clicks at the same place, the second as soon as the first has been handed out: a double
    // click for any toolkit, both presses where they are asked for.
    void DoubleClick(int32_t X, int32_t Y, unsigned Button = Button1);
    void PressKey(unsigned long Key);
    // Presses Button where the pointer is and returns as soon as that is sent, without waiting
    // for the server: what follows can be timed from the press. Release lets it go again.
    void SendPress(unsigned Button = Button1);
    void Release(unsigned Button = Button1);

private:
    void PressButton(unsigned Button);
    // The window manager freezes the pointer on every click until it has focused the window.
    // Clicks that come meanwhile wait in the server and are handed out later at the pointer's
    // position then, not their own; so each click waits until it has been handed out, as a
    // person's next click must. Throws if that does not happen in time.
    void WaitUntilHandedOut();

    const TXConnection& Connection;
    int32_t LastX = 0, LastY = 0;
};

} // namespace e2e
