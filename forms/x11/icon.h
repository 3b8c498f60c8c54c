// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>
#include <xcb/xcb.h>

namespace forms {

// Sets a window's icon (_NET_WM_ICON) to pictures in the layout of TDesktopIdentity's Icon, in
// one request, which a window manager finds whole: as many of them, in order, as it may carry.
void SetX11Icon(xcb_window_t Window, std::span<const uint32_t> Pictures);

} // namespace forms
