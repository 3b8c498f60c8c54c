// SPDX-License-Identifier: MIT

#pragma once

#include "argb_image.h"
#include "forms/pixel_surface.h"
#include "wait.h"
#include "x_connection.h"

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace e2e {

// Top-level windows as the window manager and the X properties describe them, and the requests a
// person makes through the window manager: restore a window, show it on the whole screen,
// minimise, activate or close it.
class TDesktop {
public:
    explicit TDesktop(const TXConnection& AConnection);

    // The client windows that the window manager manages for process Pid, oldest first.
    std::vector<Window> ClientWindows(pid_t Pid) const;
    // The program's main window: its top-level window on screen that is transient for none.
    // None while there is none.
    Window MainWindow(pid_t Pid) const;
    // The program's viewable window among the root's own children: on a desktop without a window
    // manager, which would frame it. None while there is none.
    Window UnframedWindow(pid_t Pid) const;
    // _NET_WM_NAME, or WM_NAME where the window has no UTF-8 name.
    std::string Title(Window Client) const;
    // _NET_WM_ICON_NAME, or WM_ICON_NAME where the window has no UTF-8 one: what names the window
    // where it shows as an icon.
    std::string IconName(Window Client) const;
    // WM_CLASS: the name of the program's instance, then that of its class.
    std::pair<std::string, std::string> Class(Window Client) const;
    // The pictures of _NET_WM_ICON, in their order there.
    std::vector<TArgbImage> Icon(Window Client) const;
    // The names of the atoms held in an atom-list property: _NET_WM_STATE, _NET_WM_WINDOW_TYPE,
    // WM_PROTOCOLS.
    std::vector<std::string> AtomNames(Window Client, const char* Property) const;
    // Whether _NET_WM_STATE holds both maximised states.
    bool Maximised(Window Client) const;
    // WM_TRANSIENT_FOR, or None.
    Window TransientFor(Window Client) const;
    // _NET_ACTIVE_WINDOW on the root, or None.
    Window ActiveWindow() const;
    // _NET_SUPPORTING_WM_CHECK on the root: the window manager's own window, or None.
    Window WindowManagerCheck() const;
    // The window the server sends key presses to (XGetInputFocus), or None.
    Window KeyboardFocus() const;
    bool Viewable(Window Client) const;
    // The client area in root-window coordinates.
    forms::TRect ClientArea(Window Client) const;
    // The client area grown by the frame the window manager puts around it (_NET_FRAME_EXTENTS).
    forms::TRect Frame(Window Client) const;
    // _NET_FRAME_EXTENTS: left, right, top, bottom; empty if the window has none.
    std::vector<unsigned long> FrameExtents(Window Client) const;
    // The part of the screen that the window manager leaves to windows on the current desktop
    // (_NET_WORKAREA); empty if it tells none.
    forms::TRect WorkArea() const;
    // The frame the window manager would put around a new normal window, as it answers a request
    // to tell it; empty if it does not answer within Limit.
    std::vector<unsigned long>
    NormalFrameExtents(std::chrono::milliseconds Limit = WaitLimit) const;

    // Waits until the window manager has handled everything sent to it before, input included:
    // the answer to a request of ours that it takes in turn. Whether it answered within Limit.
    bool SyncWithWindowManager(std::chrono::milliseconds Limit = WaitLimit) const;

    // Waits until the program has handled everything the server sent its window before: the
    // answer to a ping (_NET_WM_PING), which it handles in turn. Whether it answered within Limit.
    bool SyncWithProgram(Window Client, std::chrono::milliseconds Limit = WaitLimit) const;

    // Asks the window manager to take the window out of the maximised state.
    void RequestRestore(Window Client) const;
    // Asks the window manager to show the window on the whole screen without its frame, or to
    // show it as it was again, as a desktop's key for it does.
    void RequestFullScreen(Window Client, bool FullScreen) const;
    // Asks the window manager to minimise the window, as its title-bar button does.
    void RequestMinimise(Window Client) const;
    // Asks the window manager to bring the window back and give it the keyboard, as a taskbar does.
    void RequestActivate(Window Client) const;
    // Asks the program to close the window, as the title bar's close button does.
    void RequestClose(Window Client) const;

private:
    std::vector<unsigned long> Property(Window Client, const char* Name, Atom Type) const;
    // Adds one or two states of _NET_WM_STATE to the window, or takes them away.
    void ChangeState(Window Client, bool Add, const char* State, const char* Other = nullptr) const;
    void SendMessage(Window Target, Window About, const char* Type, long Event,
                     std::initializer_list<long> Data) const;

    const TXConnection& Connection;
};

} // namespace e2e
