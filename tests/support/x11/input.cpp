// SPDX-License-Identifier: MIT

#include "input.h"

#include "wait.h"

#include <X11/extensions/XTest.h>
#include <stdexcept>

namespace e2e {

TInput::TInput(const TXConnection& AConnection) : Connection(AConnection) {
    int EventBase = 0, ErrorBase = 0, Major = 0, Minor = 0;
    if (!XTestQueryExtension(Connection.Get(), &EventBase, &ErrorBase, &Major, &Minor))
        throw std::runtime_error("the X server has no XTest extension");
}

void TInput::MoveTo(int32_t X, int32_t Y) {
    LastX = X;
    LastY = Y;
    XTestFakeMotionEvent(Connection.Get(), DefaultScreen(Connection.Get()), X, Y, CurrentTime);
    XSync(Connection.Get(), False);
}

void TInput::Click(int32_t X, int32_t Y, unsigned Button) {
    MoveTo(X, Y);
    PressButton(Button);
    WaitUntilHandedOut();
}

void TInput::DoubleClick(int32_t X, int32_t Y, unsigned Button) {
    // Sent at once, the second press could wait in the server until the step aside that follows
    // it and land there, beside the first (seen under Wine).
    Click(X, Y, Button);
    Click(X, Y, Button);
}

void TInput::PressKey(unsigned long Key) {
    const KeyCode Code = XKeysymToKeycode(Connection.Get(), Key);
    if (Code == 0)
        throw std::runtime_error("no key on the keyboard gives keysym " + std::to_string(Key));
    XTestFakeKeyEvent(Connection.Get(), Code, True, CurrentTime);
    XTestFakeKeyEvent(Connection.Get(), Code, False, CurrentTime);
    XSync(Connection.Get(), False);
}

void TInput::SendPress(unsigned Button) {
    XTestFakeButtonEvent(Connection.Get(), Button, True, CurrentTime);
    XFlush(Connection.Get());
}

void TInput::Release(unsigned Button) {
    XTestFakeButtonEvent(Connection.Get(), Button, False, CurrentTime);
    XSync(Connection.Get(), False);
}

void TInput::WaitUntilHandedOut() {
    // A step aside after the last event: the pointer, as the server reports it, gets there only
    // once everything before it has been handed out.
    const int32_t AsideX = LastX > 0 ? LastX - 1 : LastX + 1, AsideY = LastY;
    MoveTo(AsideX, AsideY);
    const bool HandedOut = WaitUntil([&] {
        Window Root = None, Child = None;
        int RootX = 0, RootY = 0, WindowX = 0, WindowY = 0;
        unsigned Mask = 0;
        return XQueryPointer(Connection.Get(), Connection.Root(), &Root, &Child, &RootX, &RootY,
                             &WindowX, &WindowY, &Mask) &&
               RootX == AsideX && RootY == AsideY;
    });
    if (!HandedOut)
        throw std::runtime_error("the X server did not hand a click out");
}

void TInput::PressButton(unsigned Button) {
    XTestFakeButtonEvent(Connection.Get(), Button, True, CurrentTime);
    XTestFakeButtonEvent(Connection.Get(), Button, False, CurrentTime);
}

} // namespace e2e
