// SPDX-License-Identifier: MIT

#pragma once

namespace forms {

// Ties the program's windows to its menu entry, whose name the build gives: the toolkit learns
// the entry's name (Wayland's app id), and every window shows the entry's icon, from the icon
// theme where the program is installed, else the sizes built into the program. Called once the
// toolkit has started, before any window is shown.
void ApplyDesktopIdentity();

} // namespace forms
