// SPDX-License-Identifier: MIT

#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

namespace forms {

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

} // namespace forms
