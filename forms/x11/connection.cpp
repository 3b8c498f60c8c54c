// SPDX-License-Identifier: MIT

#include "connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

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

} // namespace forms
