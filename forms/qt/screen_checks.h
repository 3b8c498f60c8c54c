// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The start's checks that ask the toolkit, once it has started with its screens.
namespace forms {

// Why the screens, at the scale the toolkit gives them, hold no window of the program's that is of
// use, or nothing if they do. The scale may come from the toolkit's variables or from the screen's
// dots per inch, and any of them may make a screen too small for a window, or larger than a widget
// may be: the window would be shown off the screen, or not at all.
std::optional<std::string> ScaleProblem();

// The most pixels a screen has, in the screen's own pixels: the toolkit's buffer of a window that
// fills it holds as many.
size_t LargestScreenPixels();

} // namespace forms
