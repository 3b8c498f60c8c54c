// SPDX-License-Identifier: MIT

#pragma once

#include "forms/application.h"

class QWidget;

namespace forms {

// Ties the program's windows to its menu entry: the toolkit learns the entry's name (Wayland's
// app id), and every window shows the entry's icon, from the icon theme where the program is
// installed, else the program's own. Before any window is shown.
void ApplyDesktopIdentity(const TDesktopIdentity& Identity);

// Gives a top-level window, about to be shown for the first time, the program's own icon where it
// is the backend's to give: on X11, where no icon theme has the program's, the toolkit would decode
// and convert the pictures on the start's path. Creates the window's native window.
void GiveOwnIcon(QWidget& Window);

} // namespace forms
