// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

namespace forms {

// Why the toolkit's scale factor, QT_SCALE_FACTOR, gives the program no pixels to work in, or
// nothing if it does or is not set. The toolkit takes any number there: zero, a negative number
// or an infinite one gives the window no sensible size, and one so large or so small that a screen
// measures less than one of the program's pixels, or more than a widget may, gives it no window.
// Needs the started toolkit, for its screens.
std::optional<std::string> ScaleFactorProblem();

} // namespace forms
