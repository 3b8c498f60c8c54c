// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

namespace forms {

// Why the process has too few file descriptors for the window system, or nothing if it has enough,
// raising its own limit as far as it may first. The toolkit's connection to the window system
// breaks, or waits for ever, when it cannot get one, and an error box needs one more.
std::optional<std::string> DescriptorProblem();

// Why there is no room to start a thread, or nothing if there is. The toolkit starts threads of
// its own as the window is built (for the session bus, say) and waits for ever for one that could
// not start; a thread with twice the usual stack, started and ended here, leaves it that room.
std::optional<std::string> ThreadProblem();

} // namespace forms
