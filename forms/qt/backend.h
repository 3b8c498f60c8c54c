// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QMargins>
#include <QObject>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

class QDialog;
class QSocketNotifier;
class QWidget;

// What the files of the form library's Qt backend share with each other, and nothing else does.
namespace forms {

// ---- The start-up (application.cpp)

// The application's title from the path the program was started under: the file name cut at its
// first dot, every character after the first in lower case by Unicode's rules. Bytes that are not
// UTF-8 become U+FFFD.
std::string TitleFromExecutable(std::string_view Path);

// What the toolkit, and the libraries beneath it, say while the toolkit starts: its messages and
// whatever is written straight to standard error. Held back while this lives, so that a start
// that fails says one thing, in one line; written out once the start has gone well, or else
// dropped. Debug output, there only when someone asks for it, is written at once.
// (startup_output.cpp)
class TStartupOutput {
public:
    explicit TStartupOutput(const std::string& ProgramName);
    ~TStartupOutput();
    TStartupOutput(const TStartupOutput&) = delete;
    TStartupOutput& operator=(const TStartupOutput&) = delete;

    // Ends the start with exit code 1 and one line on standard error: the program's name, Reason,
    // and what was written straight to standard error meanwhile, its control characters escaped.
    [[noreturn]] static void Fail(const std::string& Reason);
    // Fails the start if the toolkit came up without a screen to show the window on.
    void RequireScreen() const;
    // Writes out what was held, once the start has gone well.
    void WriteHeld() const;
};

// Ends the process with exit code 1 and one line on standard error: the program's name, and that
// memory ran out. It allocates nothing, the line being made beforehand, under the name of the file
// the program was started as until a TStartupOutput names it. So ends, too, from before the
// program's first line on and on any thread, a std::bad_alloc that nothing catches, where the
// runtime would abort. (startup_output.cpp)
[[noreturn]] void EndOutOfMemory();

// Calls Do(Width, Height, Pixels) for each picture of an icon in the layout of TDesktopIdentity's
// Icon, in order; a picture that the rest cannot hold ends the icon.
template <class TDo> void ForEachPicture(std::span<const uint32_t> Pictures, TDo Do) {
    // Wider or higher than X coordinates reach is no picture for a window's icon.
    constexpr uint32_t Widest = 32767;
    while (Pictures.size() >= 2) {
        const uint32_t Width = Pictures[0], Height = Pictures[1];
        if (Width > Widest || Height > Widest || size_t{Width} * Height > Pictures.size() - 2)
            return;
        const size_t Pixels = size_t{Width} * Height;
        Do(static_cast<int>(Width), static_cast<int>(Height), Pictures.subspan(2, Pixels));
        Pictures = Pictures.subspan(2 + Pixels);
    }
}

// Gives a top-level window, about to be shown for the first time, the program's own icon where it
// is the backend's to give: on X11, where no icon theme has the program's, the toolkit would decode
// and convert the pictures on the start's path. Creates the window's native window.
void GiveOwnIcon(QWidget& Window);

// Lets go of the code the process has run so far, once its window shows its first frame: the
// start's code, run once, does not stay the process's own; what runs again maps in again.
void HandBackStartCode();

// ---- The session's requests to end the process (signals.cpp)

// Until a TEndRequest takes over, and again once it has gone, the session's request to end the
// process (SIGTERM, SIGINT) ends it at once, with exit code 0: no message loop runs that could end
// it, and the start may be waiting for a window system that never answers.
void EndAtOnceOnRequest();

// Turns the session's request to end the process into the end of the message loop, error box or
// not: the process exits normally, with exit code 0.
class TEndRequest : public QObject {
public:
    TEndRequest();
    ~TEndRequest() override;

private:
    QSocketNotifier* Notifier;
};

// ---- The X11 window system beneath the toolkit (x11.cpp)

// The toolkit's X connection; null on any other window system.
xcb_connection_t* X11Connection();

// The atoms of those names on the toolkit's connection, in order, asked for together; each
// XCB_ATOM_NONE if the server does not answer. An atom's name is asked for once: the server keeps
// it for as long as it runs.
std::vector<xcb_atom_t> X11Atoms(xcb_connection_t* Connection,
                                 std::initializer_list<const char*> Names);
inline xcb_atom_t X11Atom(xcb_connection_t* Connection, const char* Name) {
    return X11Atoms(Connection, {Name}).front();
}

// The value of the resource Name in the X server's resource database (RESOURCE_MANAGER, as xrdb
// loads it), as the toolkit reads it at its start; nothing where it is not set or the window
// system is another.
std::optional<std::string> X11Resource(std::string_view Name);

// Sets a window's icon (_NET_WM_ICON) to pictures in the layout of TDesktopIdentity's Icon, in
// one request, which a window manager finds whole: as many of them, in order, as it may carry.
void SetX11Icon(xcb_window_t Window, std::span<const uint32_t> Pictures);

// The bit of an X event's type that tells that another client sent it (SendEvent), rather than
// the server.
constexpr uint8_t X11SentEvent = 0x80;

// What a native event filter is handed, as an X event of the given type (XCB_EXPOSE, ...) and
// its structure, sent or not; null if it is anything else.
template <class TEvent>
const TEvent* X11EventOf(const QByteArray& EventType, void* Message, uint8_t Type) {
    if (EventType != "xcb_generic_event_t")
        return nullptr;
    const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
    return (Event->response_type & ~X11SentEvent) == Type ? static_cast<const TEvent*>(Message)
                                                          : nullptr;
}

// The frame the window manager puts around a top-level window, as it says it now is. The toolkit's
// own idea of it lags behind when the frame changes, as it does between maximised and normal.
// Nothing where the window system does not tell, or names a frame no screen could hold.
std::optional<QMargins> FrameExtents(const QWidget& Window);

// Why the X screen cannot show the program's pixels, or nothing if it can or the window system is
// another: the toolkit paints only into true colour, and on a screen of colour maps (an 8-bit
// PseudoColor one, say) it would show a black window that never paints; and where no monitor
// shows the screen, the toolkit puts the windows on a screen of its own making, where the error
// box is made but never shown and holds the window modal for ever.
std::optional<std::string> X11ScreenProblem();

// Puts rows of pixels straight on a window of the X server, beside the toolkit: nothing of them
// goes into the toolkit's copy of the window, so whatever the toolkit shows there later replaces
// them. Only on a visual that holds 32-bit words 0xFFRRGGBB as they are, which true colour
// screens of 24 and 32 bits do.
class TX11Rows {
public:
    // Whether rows can go to Window: it has its X window, on a visual that fits.
    bool Fit(const QWidget& Window);
    // Has the server itself erase each window that fits, from now on, to Background (0xFFRRGGBB)
    // wherever it shows part of it anew, mapped, uncovered or grown: at once, before the toolkit's
    // repaint of that part arrives, and whether or not the program is answering.
    void EraseWith(uint32_t Background);
    // Count pixels from Y's row at X of the window last fitted; sent at the next Flush.
    void Put(int32_t X, int32_t Y, const uint32_t* Pixels, int32_t Count);
    void Flush();

private:
    bool Examine();
    void SetBackground();

    xcb_connection_t* Connection = nullptr;
    xcb_window_t Target = XCB_WINDOW_NONE;
    // The server frees it with the connection.
    xcb_gcontext_t Context = 0;
    uint8_t Depth = 0;
    bool Fits = false;
    std::optional<uint32_t> Background;
};

// Ends the program with one line on standard error and exit code 1 once the X server has gone,
// whichever notices first: the toolkit's event reader thread, its main thread or Xlib beneath
// them, each of which would print lines of its own. Nothing to do on other window systems.
class TLostDisplay {
public:
    // ProgramName starts the line. The toolkit must be running.
    explicit TLostDisplay(const std::string& ProgramName);
    ~TLostDisplay();
    TLostDisplay(const TLostDisplay&) = delete;
    TLostDisplay& operator=(const TLostDisplay&) = delete;
};

// What other X clients and the window manager do to the program's windows while the message loop
// runs, each filtered before the toolkit sees it; on the application while this lives.
class TForeignEvents final : public QAbstractNativeEventFilter {
public:
    explicit TForeignEvents(const QWidget& AMainWindow);

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
    static constexpr uint32_t WithdrawnState = 0, NormalState = 1, IconicState = 3;

    bool BlockedClose(const xcb_client_message_event_t& Client) const;
    static bool SentButton(const QByteArray& EventType, void* Message);
    void Destroyed(xcb_window_t Window);
    void BoxUnmapped(xcb_window_t Window);
    void BoxStateChanged();
    bool SentConfigure(xcb_configure_notify_event_t& Event) const;
    QDialog* ActiveBox(xcb_window_t Window) const;
    std::optional<uint32_t> ManagerState(xcb_window_t Window) const;

    const QWidget& MainWindow;
    xcb_connection_t* Connection;
    xcb_atom_t Protocols = XCB_ATOM_NONE;
    xcb_atom_t DeleteWindow = XCB_ATOM_NONE;
    xcb_atom_t WindowManagerState = XCB_ATOM_NONE;
    // An error box unmapped while its window manager has yet to say whether it is withdrawn.
    xcb_window_t UnmappedBox = XCB_WINDOW_NONE;
};

} // namespace forms
