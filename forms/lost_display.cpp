// SPDX-License-Identifier: MIT

#include "lost_display.h"

#include "x11.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace forms {

namespace {

std::string LineStart;
xcb_connection_t* Connection = nullptr;
QtMessageHandler ToolkitHandler = nullptr;
XIOErrorHandler XlibHandler = nullptr;

[[noreturn]] void End() {
    // The first thread here speaks for all; any other waits for the exit.
    static std::atomic_flag Ending;
    if (Ending.test_and_set())
        for (;;)
            ::pause();
    std::fprintf(stderr, "%s: lost the connection to the window system\n", LineStart.c_str());
    std::exit(1);
}

// What the toolkit says once the connection has broken is about that, and it ends the program
// next; the line is ours instead.
void ReportMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (xcb_connection_has_error(Connection) != 0)
        End();
    ToolkitHandler(Type, Context, Message);
}

int ReportXlibError(Display*) {
    End();
}

} // namespace

TLostDisplay::TLostDisplay(const std::string& ProgramName) {
    Connection = X11Connection();
    const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!Connection || !X11)
        return;
    LineStart = ProgramName;
    ToolkitHandler = qInstallMessageHandler(ReportMessage);
    if (X11->display())
        XlibHandler = XSetIOErrorHandler(ReportXlibError);
}

TLostDisplay::~TLostDisplay() {
    if (!ToolkitHandler)
        return;
    qInstallMessageHandler(ToolkitHandler);
    XSetIOErrorHandler(XlibHandler);
    ToolkitHandler = nullptr;
    Connection = nullptr;
}

} // namespace forms
