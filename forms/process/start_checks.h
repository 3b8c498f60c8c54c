// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <sys/resource.h>

// The process's own checks of the start, beneath the toolkit: its descriptors, its limits, the
// directories it is pointed at and the room it has. A problem is the one line's reason.
namespace forms {

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that the process was started
// without. Otherwise the first file the program opens takes the free number, and whatever is
// written to standard error lands in it: in the window system's connection, say. Ends the process
// with exit code 1 if /dev/null cannot be opened; there is nowhere to say so.
void OpenStandardDescriptors();

// How many descriptors the process has open, the one it needs to count them aside. Nothing if it
// cannot tell.
std::optional<rlim_t> OpenDescriptors();

// Why the process has too few free file descriptors for the window system, or nothing if it has
// enough, raising its own limit as far as it may first. The toolkit's connection to the window
// system breaks, or waits for ever, when it cannot get one, and an error box needs one more; a
// launcher may have left the process most of its limit's descriptors open already. Inherited is
// how many the process was started with.
std::optional<std::string> DescriptorProblem(std::optional<rlim_t> Inherited);

// Why the stack has too little room for the program, or nothing if it has enough, raising the
// process's own limit (ulimit -s) as far as it may first. The main thread's stack grows up to the
// limit, and each thread the libraries start takes the limit the process started with as its
// stack's size: below what they need, the toolkit's start, or the error box as it loads its
// fonts, runs out of stack and crashes.
std::optional<std::string> StackProblem();

// The toolkit makes the directory that XDG_RUNTIME_DIR names where there is none, wherever that
// is and as whoever runs it, root too, and likewise its own runtime directory in the one TMPDIR
// names. A name that is no directory is left out instead, so that the toolkit takes its own place
// in the system's temporary folder.
void ForgetMissingDirectories();

// Why there is no room for what the toolkit takes as the window is built and shown, or nothing
// if there is. It starts threads of its own (for the session bus, say) and waits for ever for one
// that cannot start, or crashes on the way, and it cannot paint a window whose pixels it has no
// room for: it says so and shows a window that never paints. So address space (ulimit -v) for
// what the rest of the start takes and twice the largest screen's pixels (the toolkit's buffer
// and the figures', LargestScreen of them) is taken and given back here, and one thread started
// and ended.
std::optional<std::string> RoomProblem(size_t LargestScreen);

} // namespace forms
