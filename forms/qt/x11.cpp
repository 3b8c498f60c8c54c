// SPDX-License-Identifier: MIT

#include "backend.h"
#include "forms/application_texts.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <xcb/randr.h>

namespace forms {

xcb_connection_t* X11Connection() {
    // Other platforms, offscreen among them, may offer the interface without a connection.
    const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !X11)
        return nullptr;
    return X11->connection();
}

std::vector<xcb_atom_t> X11Atoms(xcb_connection_t* Connection,
                                 std::initializer_list<const char*> Names) {
    // Each round trip to the server is a wait, longest while the machine is busy: all the names
    // not known yet go out before the first answer is read.
    static std::unordered_map<std::string, xcb_atom_t> Known;
    std::vector<xcb_intern_atom_cookie_t> Asked;
    for (const char* Name : Names)
        if (!Known.contains(Name))
            Asked.push_back(
                xcb_intern_atom(Connection, 0, static_cast<uint16_t>(std::strlen(Name)), Name));
    auto Cookie = Asked.begin();
    std::vector<xcb_atom_t> Atoms;
    for (const char* Name : Names) {
        if (const auto Found = Known.find(Name); Found != Known.end()) {
            Atoms.push_back(Found->second);
            continue;
        }
        xcb_intern_atom_reply_t* const Reply =
            xcb_intern_atom_reply(Connection, *Cookie++, nullptr);
        const xcb_atom_t Atom = Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(Reply);
        if (Atom != XCB_ATOM_NONE)
            Known.emplace(Name, Atom);
        Atoms.push_back(Atom);
    }
    return Atoms;
}

std::optional<std::string> X11Resource(std::string_view Name) {
    const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const char* const Resources =
        X11Connection() && X11 && X11->display() ? XResourceManagerString(X11->display()) : nullptr;
    if (!Resources)
        return std::nullopt;
    // A line each, "name:\tvalue".
    const auto SkipBlanks = [](std::string_view& Text) {
        Text.remove_prefix(std::min(Text.size(), Text.find_first_not_of(" \t")));
    };
    for (std::string_view Rest = Resources; !Rest.empty();) {
        std::string_view Line = Rest.substr(0, Rest.find('\n'));
        Rest.remove_prefix(std::min(Rest.size(), Line.size() + 1));
        if (!Line.starts_with(Name))
            continue;
        Line.remove_prefix(Name.size());
        SkipBlanks(Line);
        if (!Line.starts_with(':'))
            continue;
        Line.remove_prefix(1);
        SkipBlanks(Line);
        return std::string(Line);
    }
    return std::nullopt;
}

// ---- The screen

namespace {

// Whether the server says, through RandR, that no monitor shows the screen: every output switched
// off. A server without RandR 1.5 says nothing of it, and its screen is taken as shown.
bool ShownOnNoMonitor(xcb_connection_t* Connection, xcb_window_t Root) {
    const xcb_query_extension_reply_t* const RandR =
        xcb_get_extension_data(Connection, &xcb_randr_id);
    if (!RandR || !RandR->present)
        return false;
    // Both asked at once, the monitors' answer read only where the version has them; an older
    // server answers that request with an error, which is dropped with it.
    const auto VersionAsked = xcb_randr_query_version(Connection, 1, 5);
    const auto MonitorsAsked = xcb_randr_get_monitors(Connection, Root, 1);
    xcb_randr_query_version_reply_t* const Version =
        xcb_randr_query_version_reply(Connection, VersionAsked, nullptr);
    const bool HasMonitors =
        Version && (Version->major_version > 1 ||
                    (Version->major_version == 1 && Version->minor_version >= 5));
    std::free(Version);
    if (!HasMonitors) {
        xcb_discard_reply(Connection, MonitorsAsked.sequence);
        return false;
    }
    xcb_randr_get_monitors_reply_t* const Monitors =
        xcb_randr_get_monitors_reply(Connection, MonitorsAsked, nullptr);
    const bool Unshown = Monitors && Monitors->nMonitors == 0;
    std::free(Monitors);
    return Unshown;
}

} // namespace

std::optional<std::string> X11ScreenProblem() {
    xcb_connection_t* const Connection = X11Connection();
    const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!Connection || !X11)
        return std::nullopt;
    const xcb_setup_t* const Setup = xcb_get_setup(Connection);
    xcb_screen_iterator_t Screens = xcb_setup_roots_iterator(Setup);
    for (int Skip = X11->display() ? DefaultScreen(X11->display()) : 0; Skip > 0 && Screens.rem;
         --Skip)
        xcb_screen_next(&Screens);
    if (!Screens.rem)
        return std::nullopt;
    const xcb_screen_t& Screen = *Screens.data;
    if (ShownOnNoMonitor(Connection, Screen.root))
        return "cannot open the window: no monitor shows the display's screen (every output is "
               "off)";
    for (auto Depths = xcb_screen_allowed_depths_iterator(&Screen); Depths.rem;
         xcb_depth_next(&Depths))
        for (auto Visuals = xcb_depth_visuals_iterator(Depths.data); Visuals.rem;
             xcb_visualtype_next(&Visuals)) {
            const xcb_visualtype_t& Visual = *Visuals.data;
            if (Visual.visual_id != Screen.root_visual)
                continue;
            if (Visual._class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                Visual._class == XCB_VISUAL_CLASS_DIRECT_COLOR)
                return std::nullopt;
            return "cannot open the window: the display's " + std::to_string(Depths.data->depth) +
                   "-bit screen has colour maps, and the program draws only in true colour";
        }
    return std::nullopt;
}

// ---- The window's icon

void SetX11Icon(xcb_window_t Window, std::span<const uint32_t> Pictures) {
    xcb_connection_t* const Connection = X11Connection();
    // In words: ChangeProperty's own, with the length that a big request adds.
    constexpr size_t RequestHead = 7;
    const size_t Room = xcb_get_maximum_request_length(Connection) - RequestHead;
    size_t Words = 0;
    ForEachPicture(Pictures, [&](int, int, std::span<const uint32_t> Pixels) {
        const auto End = static_cast<size_t>(Pixels.data() + Pixels.size() - Pictures.data());
        if (End <= Room)
            Words = End;
    });
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Window,
                        X11Atom(Connection, "_NET_WM_ICON"), XCB_ATOM_CARDINAL, 32,
                        static_cast<uint32_t>(Words), Pictures.data());
}

// ---- Rows of pixels put straight on a window

bool TX11Rows::Fit(const QWidget& Window) {
    xcb_connection_t* const Now = X11Connection();
    const auto Id = static_cast<xcb_window_t>(Window.internalWinId());
    if (!Now || Id == XCB_WINDOW_NONE)
        return false;
    if (Id != Target) {
        Connection = Now;
        Target = Id;
        Fits = Examine();
        SetBackground();
    }
    return Fits;
}

void TX11Rows::EraseWith(uint32_t ABackground) {
    Background = ABackground;
    SetBackground();
}

void TX11Rows::SetBackground() {
    if (!Fits || !Background)
        return;
    // A pixel holds only the depth's bits.
    const uint32_t Pixel = Depth < 32 ? *Background & ((uint32_t{1} << Depth) - 1) : *Background;
    xcb_change_window_attributes(Connection, Target, XCB_CW_BACK_PIXEL, &Pixel);
}

// Once a window: the visual must be true colour with 8-bit red, green and blue where 0xFFRRGGBB
// has them, the depth's pixels 32 bits in the byte order of the words in memory.
bool TX11Rows::Examine() {
    // Both asked before either answer is read: one wait.
    const auto AttributesAsked = xcb_get_window_attributes(Connection, Target);
    const auto GeometryAsked = xcb_get_geometry(Connection, Target);
    xcb_get_window_attributes_reply_t* const Attributes =
        xcb_get_window_attributes_reply(Connection, AttributesAsked, nullptr);
    xcb_get_geometry_reply_t* const Geometry =
        xcb_get_geometry_reply(Connection, GeometryAsked, nullptr);
    const xcb_visualid_t Visual = Attributes ? Attributes->visual : xcb_visualid_t{0};
    const uint8_t WindowDepth = Geometry ? Geometry->depth : uint8_t{0};
    std::free(Attributes);
    std::free(Geometry);
    if (!Visual || !WindowDepth)
        return false;

    const xcb_setup_t* const Setup = xcb_get_setup(Connection);
    const bool LeastFirst = Setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    if (LeastFirst != (std::endian::native == std::endian::little))
        return false;
    bool Packed = false;
    for (auto Formats = xcb_setup_pixmap_formats_iterator(Setup); Formats.rem;
         xcb_format_next(&Formats))
        if (Formats.data->depth == WindowDepth)
            Packed = Formats.data->bits_per_pixel == 32;
    bool Direct = false;
    for (auto Screens = xcb_setup_roots_iterator(Setup); Screens.rem; xcb_screen_next(&Screens))
        for (auto Depths = xcb_screen_allowed_depths_iterator(Screens.data); Depths.rem;
             xcb_depth_next(&Depths))
            for (auto Visuals = xcb_depth_visuals_iterator(Depths.data); Visuals.rem;
                 xcb_visualtype_next(&Visuals))
                if (const xcb_visualtype_t& Type = *Visuals.data; Type.visual_id == Visual)
                    Direct = (Type._class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                              Type._class == XCB_VISUAL_CLASS_DIRECT_COLOR) &&
                             Type.red_mask == 0xFF0000 && Type.green_mask == 0x00FF00 &&
                             Type.blue_mask == 0x0000FF;
    if (!Packed || !Direct)
        return false;

    if (Context == 0 || Depth != WindowDepth) {
        if (Context != 0)
            xcb_free_gc(Connection, Context);
        Context = xcb_generate_id(Connection);
        xcb_create_gc(Connection, Context, Target, 0, nullptr);
        Depth = WindowDepth;
    }
    return true;
}

void TX11Rows::Put(int32_t X, int32_t Y, const uint32_t* Pixels, int32_t Count) {
    xcb_put_image(Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, Target, Context,
                  static_cast<uint16_t>(Count), 1, static_cast<int16_t>(X), static_cast<int16_t>(Y),
                  0, Depth, static_cast<uint32_t>(Count) * 4,
                  reinterpret_cast<const uint8_t*>(Pixels));
}

void TX11Rows::Flush() {
    xcb_flush(Connection);
}

// ---- The frame extents

namespace {

// X coordinates are 16-bit: a frame thicker than the widest screen is no frame, and ignored.
constexpr uint32_t ThickestFrame = 32767;

} // namespace

std::optional<QMargins> FrameExtents(const QWidget& Window) {
    xcb_connection_t* const Connection = X11Connection();
    if (!Connection)
        return std::nullopt;
    const xcb_atom_t Atom = X11Atom(Connection, "_NET_FRAME_EXTENTS");
    xcb_get_property_reply_t* const Property = xcb_get_property_reply(
        Connection,
        xcb_get_property(Connection, 0, static_cast<xcb_window_t>(Window.winId()), Atom,
                         XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    std::optional<QMargins> Extents;
    if (Property && Property->format == 32 && xcb_get_property_value_length(Property) == 16) {
        uint32_t Values[4]; // left, right, top, bottom
        std::memcpy(Values, xcb_get_property_value(Property), sizeof Values);
        if (std::all_of(std::begin(Values), std::end(Values),
                        [](uint32_t Value) { return Value <= ThickestFrame; }))
            Extents = QMargins(static_cast<int>(Values[0]), static_cast<int>(Values[2]),
                               static_cast<int>(Values[1]), static_cast<int>(Values[3]));
    }
    std::free(Property);
    return Extents;
}

// ---- The lost display

namespace {

// What the handlers, which take no context of their own, need to know; set while a watch is on.
struct TWatch {
    // Made beforehand, so that ending allocates nothing: it may come on any thread, at any point.
    std::string Line;
    xcb_connection_t* Connection = nullptr;
    QtMessageHandler ToolkitHandler = nullptr;
    XIOErrorHandler XlibHandler = nullptr;
} Watch;

[[noreturn]] void End() {
    // The first thread here speaks for all; any other waits for the exit.
    static std::atomic_flag Ending;
    if (Ending.test_and_set())
        for (;;)
            ::pause();
    std::fputs(Watch.Line.c_str(), stderr);
    std::exit(1);
}

// What the toolkit says once the connection has broken is about that, and it ends the program
// next; the line is ours instead.
void ReportMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (xcb_connection_has_error(Watch.Connection) != 0)
        End();
    Watch.ToolkitHandler(Type, Context, Message);
}

int ReportXlibError(Display*) {
    End();
}

} // namespace

TLostDisplay::TLostDisplay(const std::string& ProgramName) {
    Watch.Connection = X11Connection();
    const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!Watch.Connection || !X11)
        return;
    Watch.Line = ProgramLine(ProgramName, "lost the connection to the window system");
    Watch.ToolkitHandler = qInstallMessageHandler(ReportMessage);
    if (X11->display())
        Watch.XlibHandler = XSetIOErrorHandler(ReportXlibError);
}

TLostDisplay::~TLostDisplay() {
    if (!Watch.ToolkitHandler)
        return;
    qInstallMessageHandler(Watch.ToolkitHandler);
    XSetIOErrorHandler(Watch.XlibHandler);
    Watch = {};
}

// ---- What other clients do to the program's windows

TForeignEvents::TForeignEvents(const QWidget& AMainWindow)
    : MainWindow(AMainWindow), Connection(X11Connection()) {
    if (!Connection)
        return;
    const auto Atoms = X11Atoms(Connection, {"WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_STATE"});
    Protocols = Atoms[0];
    DeleteWindow = Atoms[1];
    WindowManagerState = Atoms[2];
    // The filter base's destructor takes it off again.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool TForeignEvents::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
    if (SentButton(EventType, Message))
        return true;
    if (const auto* Client =
            X11EventOf<xcb_client_message_event_t>(EventType, Message, XCB_CLIENT_MESSAGE))
        return BlockedClose(*Client);
    if (const auto* Destroy =
            X11EventOf<xcb_destroy_notify_event_t>(EventType, Message, XCB_DESTROY_NOTIFY))
        Destroyed(Destroy->window);
    else if (const auto* Unmap =
                 X11EventOf<xcb_unmap_notify_event_t>(EventType, Message, XCB_UNMAP_NOTIFY))
        BoxUnmapped(Unmap->window);
    else if (const auto* Map =
                 X11EventOf<xcb_map_notify_event_t>(EventType, Message, XCB_MAP_NOTIFY);
             Map && Map->window == UnmappedBox)
        UnmappedBox = XCB_WINDOW_NONE;
    else if (const auto* Property =
                 X11EventOf<xcb_property_notify_event_t>(EventType, Message, XCB_PROPERTY_NOTIFY);
             Property && Property->window == UnmappedBox && Property->atom == WindowManagerState)
        BoxStateChanged();
    else if (X11EventOf<xcb_configure_notify_event_t>(EventType, Message, XCB_CONFIGURE_NOTIFY))
        // Mended where it lies, before the toolkit reads it.
        return SentConfigure(*static_cast<xcb_configure_notify_event_t*>(Message));
    return false;
}

// The toolkit drops the desktop's request to close a window while a modal box blocks it. For the
// main window that request still ends the program at once: closing it always does.
bool TForeignEvents::BlockedClose(const xcb_client_message_event_t& Client) const {
    if (Protocols == XCB_ATOM_NONE || Client.type != Protocols ||
        Client.data.data32[0] != DeleteWindow || Client.window != MainWindow.winId() ||
        !QApplication::activeModalWidget())
        return false;
    QCoreApplication::exit(0);
    return true;
}

// Any X client may send a window a button's press or release, and the toolkit would take it as
// the user's. Only the server's own count, those that XTest makes among them (for test drivers and
// accessibility tools), as terminals take them by default.
bool TForeignEvents::SentButton(const QByteArray& EventType, void* Message) {
    for (const uint8_t Type : {uint8_t{XCB_BUTTON_PRESS}, uint8_t{XCB_BUTTON_RELEASE}})
        if (const auto* Button = X11EventOf<xcb_button_press_event_t>(EventType, Message, Type))
            return (Button->response_type & X11SentEvent) != 0;
    return false;
}

// Any X client may destroy the program's windows, or unmap them behind the window manager's back.
// The main window destroyed so ends the program, as closing it does. An error box destroyed or
// withdrawn so counts as dismissed; otherwise the main window would stay disabled behind a box that
// nobody can see or answer.
void TForeignEvents::Destroyed(xcb_window_t Window) {
    if (Window == MainWindow.winId())
        QCoreApplication::exit(0);
    else if (QDialog* const Box = ActiveBox(Window))
        Box->reject();
}

// A window manager unmaps the box to minimise it, and also, for a moment, as it ends, starts or
// restarts and gives the windows back or frames them anew; it maps it again then. So an unmapped
// box counts as withdrawn only once its window manager says so, by taking its state away or
// marking it withdrawn, and at once where no window manager has it.
void TForeignEvents::BoxUnmapped(xcb_window_t Window) {
    QDialog* const Box = ActiveBox(Window);
    if (!Box)
        return;
    const std::optional<uint32_t> State = ManagerState(Window);
    if (!State)
        Box->reject();
    else if (*State != IconicState)
        UnmappedBox = Window;
}

void TForeignEvents::BoxStateChanged() {
    const xcb_window_t Window = std::exchange(UnmappedBox, XCB_WINDOW_NONE);
    const std::optional<uint32_t> State = ManagerState(Window);
    if (QDialog* const Box = ActiveBox(Window); Box && (!State || *State == WithdrawnState))
        Box->reject();
    else if (State && *State == NormalState)
        UnmappedBox = Window; // still unmapped until the window manager maps it
}

// The modal box the toolkit shows as Window, if it is one. Once the toolkit has hidden a box
// itself, it is no longer the active modal one.
QDialog* TForeignEvents::ActiveBox(xcb_window_t Window) const {
    auto* const Box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    return Box && Window == Box->winId() ? Box : nullptr;
}

// WM_STATE, which a window manager sets on each window it manages; nothing where none has.
std::optional<uint32_t> TForeignEvents::ManagerState(xcb_window_t Window) const {
    xcb_get_property_reply_t* const Property = xcb_get_property_reply(
        Connection,
        xcb_get_property(Connection, 0, Window, WindowManagerState, WindowManagerState, 0, 1),
        nullptr);
    std::optional<uint32_t> State;
    if (Property && Property->format == 32 && xcb_get_property_value_length(Property) == 4) {
        uint32_t Value = 0;
        std::memcpy(&Value, xcb_get_property_value(Property), sizeof Value);
        State = Value;
    }
    std::free(Property);
    return State;
}

// The window manager sends a window a ConfigureNotify of its own to say where the window stands
// once it has moved the frame; any other client may send one too, with any size in it, and the
// toolkit takes that size for the window's and sizes its buffers to it. In every such sent event
// the size is replaced with the one the server has for the window.
bool TForeignEvents::SentConfigure(xcb_configure_notify_event_t& Event) const {
    if ((Event.response_type & X11SentEvent) == 0)
        return false;
    xcb_get_geometry_reply_t* const Geometry =
        xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, Event.window), nullptr);
    // A window that is gone has no size left to tell.
    if (!Geometry)
        return true;
    Event.width = Geometry->width;
    Event.height = Geometry->height;
    std::free(Geometry);
    return false;
}

} // namespace forms
