// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

namespace forms {

// Why the process has too few file descriptors for the window system, or nothing if it has enough,
// raising its own limit as far as it may first. The toolkit's connection to the window system
// breaks, or waits for ever, when it cannot get one, and an error box needs one more.
std::optional<std::string> DescriptorProblem();

// Why there is no room for what the toolkit takes as the window is built and shown, or nothing
// if there is. It starts threads of its own (for the session bus, say) and waits for ever for one
// that cannot start, or crashes on the way, and it cannot paint a window whose pixels it has no
// room for. So address space (ulimit -v) for a few threads and twice the largest screen's pixels
// (the toolkit's buffer and the figures') is taken and given back here, and one thread started
// and ended. Needs the started toolkit, for its screens.
std::optional<std::string> RoomProblem();

} // namespace forms
