// SPDX-License-Identifier: MIT

#include "desktop.h"

#include "wait.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <algorithm>

namespace e2e {

// Reads what the X server and the window manager say about windows, and asks them and the program
// for changes. Nearly all state comes through Items, which returns an empty vector for a property
// that is missing or of another format; callers turn that into None, an empty rectangle or an
// empty list. Requests go through SendMessage, to the root window for the window manager and to
// the window itself for the program. A Request call returns before the receiver has necessarily
// acted, so a caller has to wait for the effect or use one of the Sync methods. The connection is
// held by reference and must outlive the object.
TDesktop::TDesktop(const TXConnection& AConnection) : Connection(AConnection) {}

namespace {

// A property's items, if the window has it with items of Format bits: Xlib hands 8-bit items
// over as chars and 32-bit ones as longs.
template <typename TItem>
std::vector<TItem> Items(const TXConnection& Connection, Window Client, const char* Name, Atom Type,
                         int Format) {
    Atom ActualType = None;
    int ActualFormat = 0;
    unsigned long Count = 0, After = 0;
    unsigned char* Data = nullptr;
    std::vector<TItem> Result;
    // All of it: an icon's pictures run to some hundred thousand items.
    constexpr long Whole = 1L << 24;
    // Whole counts 32-bit units, so this reads up to 64 MiB in one go. A missing property also
    // gives Success, but with format 0, so the format test is what rejects it; a property of
    // another type comes back with no items.
    if (XGetWindowProperty(Connection.Get(), Client, Connection.Intern(Name), 0, Whole, False, Type,
                           &ActualType, &ActualFormat, &Count, &After, &Data) == Success &&
        ActualFormat == Format) {
        const auto* const First = reinterpret_cast<const TItem*>(Data);
        Result.assign(First, First + Count);
    }
    XFree(Data);
    return Result;
}

} // namespace

std::vector<unsigned long> TDesktop::Property(Window Client, const char* Name, Atom Type) const {
    // The item type has to be unsigned long, not uint32_t: where a long has 64 bits, Xlib still
    // spends a whole long on each 32-bit item.
    return Items<unsigned long>(Connection, Client, Name, Type, 32);
}

std::vector<Window> TDesktop::ClientWindows(pid_t Pid) const {
    std::vector<Window> Windows;
    for (const unsigned long Client : Property(Connection.Root(), "_NET_CLIENT_LIST", XA_WINDOW)) {
        const auto Owner = Property(Client, "_NET_WM_PID", XA_CARDINAL);
        // A window without _NET_WM_PID gives an empty vector and is skipped. The result keeps the
        // order of _NET_CLIENT_LIST, which MainWindow relies on to try older windows first.
        if (Owner.size() == 1 && Owner[0] == static_cast<unsigned long>(Pid))
            Windows.push_back(Client);
    }
    return Windows;
}

Window TDesktop::MainWindow(pid_t Pid) const {
    // A dialog is passed over because it is transient for another window, and a minimised window
    // because it is not viewable, so None can also mean that the main window is merely hidden.
    for (const Window Candidate : ClientWindows(Pid))
        if (TransientFor(Candidate) == None && Viewable(Candidate))
            return Candidate;
    return None;
}

Window TDesktop::UnframedWindow(pid_t Pid) const {
    Window Root = None, Parent = None;
    Window* Children = nullptr;
    unsigned Count = 0;
    Window Found = None;
    // Only direct children of the root are looked at. A window manager that frames windows puts
    // the client inside its frame, one level further down, where this does not find it. Children
    // come bottom to top, so of several matches the lowest in the stack wins.
    if (XQueryTree(Connection.Get(), Connection.Root(), &Root, &Parent, &Children, &Count) != 0)
        for (unsigned Index = 0; Index < Count && Found == None; ++Index) {
            const auto Owner = Property(Children[Index], "_NET_WM_PID", XA_CARDINAL);
            if (Owner.size() == 1 && Owner[0] == static_cast<unsigned long>(Pid) &&
                Viewable(Children[Index]))
                Found = Children[Index];
        }
    XFree(Children);
    return Found;
}

namespace {

// The text of a property: in UTF-8 if the window has it so, else in the older property's
// encoding.
std::string Text(const TXConnection& Connection, Window Client, const char* Utf8Name,
                 const char* Name) {
    auto Text = Items<char>(Connection, Client, Utf8Name, Connection.Intern("UTF8_STRING"), 8);
    // An empty UTF-8 name counts as missing too. The older property is taken whatever its type,
    // and its bytes are returned unconverted.
    if (Text.empty())
        Text = Items<char>(Connection, Client, Name, AnyPropertyType, 8);
    return {Text.begin(), Text.end()};
}

} // namespace

std::string TDesktop::Title(Window Client) const {
    return Text(Connection, Client, "_NET_WM_NAME", "WM_NAME");
}

std::string TDesktop::IconName(Window Client) const {
    return Text(Connection, Client, "_NET_WM_ICON_NAME", "WM_ICON_NAME");
}

std::pair<std::string, std::string> TDesktop::Class(Window Client) const {
    XClassHint Hint{};
    if (XGetClassHint(Connection.Get(), Client, &Hint) == 0)
        return {};
    // The strings are copied before the two frees below, since XGetClassHint hands their ownership
    // to the caller.
    std::pair<std::string, std::string> Names{Hint.res_name, Hint.res_class};
    XFree(Hint.res_name);
    XFree(Hint.res_class);
    return Names;
}

std::vector<TArgbImage> TDesktop::Icon(Window Client) const {
    // Each picture: its width and height, then its pixels, one item each.
    const auto Items = Property(Client, "_NET_WM_ICON", XA_CARDINAL);
    std::vector<TArgbImage> Pictures;
    // At stands on a picture's width at the start of each round. With a 16 x 16 picture followed
    // by a 32 x 32 one, it goes from 0 to 2, past 256 pixels to 258, then to 260 and past 1024
    // pixels to 1284, the end.
    for (size_t At = 0; At + 2 <= Items.size();) {
        TArgbImage Picture{
            static_cast<int32_t>(Items[At]), static_cast<int32_t>(Items[At + 1]), {}};
        const size_t Size = Items[At] * Items[At + 1];
        At += 2;
        // Comparing with what is left avoids a sum At + Size that could wrap; At cannot exceed the
        // item count here. A picture cut short is dropped, and those before it are kept.
        if (Size > Items.size() - At)
            break;
        // The cast keeps the low 32 bits. With 64-bit longs Xlib extends the sign, so an opaque
        // black pixel arrives as 0xFFFFFFFFFF000000 and becomes 0xFF000000.
        for (size_t Pixel = 0; Pixel < Size; ++Pixel)
            Picture.Pixels.push_back(static_cast<uint32_t>(Items[At + Pixel]));
        At += Size;
        Pictures.push_back(std::move(Picture));
    }
    return Pictures;
}

std::vector<std::string> TDesktop::AtomNames(Window Client, const char* Name) const {
    std::vector<std::string> Names;
    for (const unsigned long Item : Property(Client, Name, XA_ATOM)) {
        char* const AtomName = XGetAtomName(Connection.Get(), Item);
        if (AtomName != nullptr)
            Names.emplace_back(AtomName);
        XFree(AtomName);
    }
    return Names;
}

bool TDesktop::Maximised(Window Client) const {
    const auto State = AtomNames(Client, "_NET_WM_STATE");
    const auto Has = [&](const char* Name) {
        return std::find(State.begin(), State.end(), Name) != State.end();
    };
    // A window maximised in one direction only does not count.
    return Has("_NET_WM_STATE_MAXIMIZED_VERT") && Has("_NET_WM_STATE_MAXIMIZED_HORZ");
}

Window TDesktop::TransientFor(Window Client) const {
    Window Owner = None;
    return XGetTransientForHint(Connection.Get(), Client, &Owner) ? Owner : None;
}

Window TDesktop::ActiveWindow() const {
    const auto Active = Property(Connection.Root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return Active.empty() ? None : Active[0];
}

Window TDesktop::WindowManagerCheck() const {
    const auto Check = Property(Connection.Root(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return Check.empty() ? None : Check[0];
}

Window TDesktop::KeyboardFocus() const {
    Window Focus = None;
    int RevertTo = 0;
    // The server may also answer PointerRoot, which is not a window but means that keys go to
    // whatever window is under the pointer.
    XGetInputFocus(Connection.Get(), &Focus, &RevertTo);
    return Focus;
}

bool TDesktop::Viewable(Window Client) const {
    XWindowAttributes Attributes;
    // IsViewable needs every ancestor mapped as well, so a client inside a hidden frame is not
    // viewable. Attributes is read only if the call filled it.
    return XGetWindowAttributes(Connection.Get(), Client, &Attributes) &&
           Attributes.map_state == IsViewable;
}

forms::TRect TDesktop::ClientArea(Window Client) const {
    XWindowAttributes Attributes;
    int RootX = 0, RootY = 0;
    Window Child = None;
    // The position in Attributes is relative to the parent, which may be the frame, so the origin
    // is translated to the root instead. Right and bottom are exclusive: 300 x 200 at (10, 20)
    // gives (10, 20, 310, 220).
    if (!XGetWindowAttributes(Connection.Get(), Client, &Attributes) ||
        !XTranslateCoordinates(Connection.Get(), Client, Connection.Root(), 0, 0, &RootX, &RootY,
                               &Child))
        return {};
    return {RootX, RootY, RootX + Attributes.width, RootY + Attributes.height};
}

std::vector<unsigned long> TDesktop::FrameExtents(Window Client) const {
    return Property(Client, "_NET_FRAME_EXTENTS", XA_CARDINAL);
}

forms::TRect TDesktop::Frame(Window Client) const {
    const auto Extents = FrameExtents(Client);
    if (Extents.size() != 4)
        return {};
    const auto Extent = [&](size_t Index) { return static_cast<int32_t>(Extents[Index]); };
    const forms::TRect Area = ClientArea(Client);
    // The extents come as left, right, top, bottom, hence the crossed indices. Extents 1, 1, 24, 1
    // around (10, 40, 310, 240) give (9, 16, 311, 241).
    return {Area.Left - Extent(0), Area.Top - Extent(2), Area.Right + Extent(1),
            Area.Bottom + Extent(3)};
}

forms::TRect TDesktop::WorkArea() const {
    // Left, top, width and height for each desktop in turn.
    const auto Areas = Property(Connection.Root(), "_NET_WORKAREA", XA_CARDINAL);
    const auto Current = Property(Connection.Root(), "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    // Desktop 1 starts at item 4 and so needs at least 8 items. Without a current desktop the
    // first one is used.
    const size_t At = 4 * (Current.empty() ? 0 : Current[0]);
    if (Areas.size() < At + 4)
        return {};
    const auto Item = [&](size_t Index) { return static_cast<int32_t>(Areas[At + Index]); };
    return {Item(0), Item(1), Item(0) + Item(2), Item(1) + Item(3)};
}

void TDesktop::SendMessage(Window Target, Window About, const char* Type, long Event,
                           std::initializer_list<long> Data) const {
    // Zeroed, so that the items Data leaves out are sent as 0. The message holds five longs, and
    // Data must not have more.
    XEvent Message{};
    Message.xclient.type = ClientMessage;
    Message.xclient.window = About;
    Message.xclient.message_type = Connection.Intern(Type);
    Message.xclient.format = 32;
    std::copy(Data.begin(), Data.end(), Message.xclient.data.l);
    XSendEvent(Connection.Get(), Target, False, Event, &Message);
    // Makes sure the server has processed the message before the caller goes on; it does not wait
    // for the receiver to handle it.
    XSync(Connection.Get(), False);
}

std::vector<unsigned long> TDesktop::NormalFrameExtents(std::chrono::milliseconds Limit) const {
    // A window of our own, never mapped, whose frame the window manager is asked to tell.
    const Window Probe =
        XCreateSimpleWindow(Connection.Get(), Connection.Root(), 0, 0, 1, 1, 0, 0, 0);
    SendMessage(Connection.Root(), Probe, "_NET_REQUEST_FRAME_EXTENTS",
                SubstructureRedirectMask | SubstructureNotifyMask, {});
    std::vector<unsigned long> Extents;
    // The window manager answers by setting the property on Probe, so it is read again until all
    // four extents are there. Probe must live until then.
    WaitUntil([&] { return (Extents = FrameExtents(Probe)).size() == 4; }, Limit);
    XDestroyWindow(Connection.Get(), Probe);
    XSync(Connection.Get(), False);
    return Extents;
}

bool TDesktop::SyncWithWindowManager(std::chrono::milliseconds Limit) const {
    // Each call uses a new probe window, so an answer to an earlier request cannot be mistaken for
    // this one.
    return !NormalFrameExtents(Limit).empty();
}

bool TDesktop::SyncWithProgram(Window Client, std::chrono::milliseconds Limit) const {
    Display* const X = Connection.Get();
    const Window Root = Connection.Root();
    const auto Protocols = static_cast<long>(Connection.Intern("WM_PROTOCOLS"));
    const auto Ping = static_cast<long>(Connection.Intern("_NET_WM_PING"));
    // The program answers on the root window, where the window manager listens, and we with it
    // meanwhile: for the masks that Wine sends it with, or the toolkit. The request's serial
    // number tells this answer from others.
    constexpr long Answers = SubstructureNotifyMask | StructureNotifyMask;
    // This replaces whatever this connection had selected on the root window, and the selection is
    // cleared again below, not restored.
    XSelectInput(X, Root, Answers);
    const auto Serial = static_cast<long>(NextRequest(X));
    SendMessage(Client, Client, "WM_PROTOCOLS", NoEventMask,
                {Ping, Serial, static_cast<long>(Client)});
    const bool Answered = WaitUntil(
        [&] {
            XEvent Event;
            // Takes client messages off the queue without blocking, dropping those that do not
            // match; when none is left, the wait goes on.
            while (XCheckTypedWindowEvent(X, Root, ClientMessage, &Event)) {
                const long* const Data = Event.xclient.data.l;
                if (static_cast<long>(Event.xclient.message_type) == Protocols && Data[0] == Ping &&
                    Data[1] == Serial && Data[2] == static_cast<long>(Client))
                    return true;
            }
            return false;
        },
        Limit);
    XSelectInput(X, Root, NoEventMask);
    // After the sync, every event sent under the old selection is in the queue, so the loop below
    // can clear out the notifications that came meanwhile. A late answer to this ping would fail
    // the next call's serial check.
    XSync(X, False);
    XEvent Other;
    while (XCheckWindowEvent(X, Root, Answers, &Other)) {
    }
    return Answered;
}

void TDesktop::RequestRestore(Window Client) const {
    ChangeState(Client, false, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
}

void TDesktop::RequestFullScreen(Window Client, bool FullScreen) const {
    ChangeState(Client, FullScreen, "_NET_WM_STATE_FULLSCREEN");
}

void TDesktop::ChangeState(Window Client, bool Add, const char* State, const char* Other) const {
    constexpr long FromApplication = 1;
    // The first item is the action, 1 to add and 0 to remove. Both states travel in one message,
    // so that a restore changes height and width together; 0 stands for no second state.
    SendMessage(Connection.Root(), Client, "_NET_WM_STATE",
                SubstructureRedirectMask | SubstructureNotifyMask,
                {Add ? 1 : 0, static_cast<long>(Connection.Intern(State)),
                 Other ? static_cast<long>(Connection.Intern(Other)) : 0, FromApplication});
}

void TDesktop::RequestMinimise(Window Client) const {
    SendMessage(Connection.Root(), Client, "WM_CHANGE_STATE",
                SubstructureRedirectMask | SubstructureNotifyMask, {IconicState});
}

void TDesktop::RequestActivate(Window Client) const {
    // Window managers may turn down an application that asks for the focus itself, while a pager's
    // request counts as the user's own.
    constexpr long FromPager = 2;
    SendMessage(Connection.Root(), Client, "_NET_ACTIVE_WINDOW",
                SubstructureRedirectMask | SubstructureNotifyMask, {FromPager, CurrentTime, None});
}

void TDesktop::RequestClose(Window Client) const {
    // Sent to the window itself, so the program decides what to do: it may ask something first or
    // stay open.
    SendMessage(Client, Client, "WM_PROTOCOLS", NoEventMask,
                {static_cast<long>(Connection.Intern("WM_DELETE_WINDOW")), CurrentTime});
}

} // namespace e2e
