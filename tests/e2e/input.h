#pragma once

#include "x_connection.h"

#include <X11/X.h>
#include <cstdint>

namespace e2e {

// Real input through the XTest extension: the server takes these events as if a person moved
// the mouse, pressed its buttons and typed. Positions are in root-window pixels. Each call returns
// once the server has taken its events; what a program makes of them comes after.
class TInput {
public:
    explicit TInput(const TXConnection& AConnection);

    void MoveTo(int32_t X, int32_t Y);
    // Moves there, presses Button and lets it go.
    void Click(int32_t X, int32_t Y, unsigned Button = Button1);
    // Two clicks at once at the same place: a double click for any toolkit.
    void DoubleClick(int32_t X, int32_t Y, unsigned Button = Button1);
    void PressKey(unsigned long Key);
    // Waits until the server has handed every pointer event sent before to the windows they go
    // to; whether it did in time. While the window manager holds the pointer for its
    // click-to-focus, later events wait in the server, so taking them is not handing them out.
    bool WaitUntilDelivered();

private:
    void PressButton(unsigned Button);

    const TXConnection& Connection;
    int32_t LastX = 0, LastY = 0;
};

} // namespace e2e
