// SPDX-License-Identifier: MIT

#include "lost_display.h"

#include "connection.h"
#include "forms/application_texts.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <xcb/xcb.h>

namespace forms {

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

} // namespace forms
