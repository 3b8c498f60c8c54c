// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

namespace forms {

// Why the X screen cannot show the program's pixels, or nothing if it can or the window system is
// another: the toolkit paints only into true colour, and on a screen of colour maps (an 8-bit
// PseudoColor one, say) it would show a black window that never paints; and where no monitor
// shows the screen, the toolkit puts the windows on a screen of its own making, where the error
// box is made but never shown and holds the window modal for ever.
std::optional<std::string> X11ScreenProblem();

} // namespace forms
