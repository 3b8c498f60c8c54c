// SPDX-License-Identifier: MIT

#pragma once

namespace forms {

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that the process was started
// without. Otherwise the first file the program opens takes the free number, and whatever is
// written to standard error lands in it: in the window system's connection, say. Ends the process
// with exit code 1 if /dev/null cannot be opened; there is nowhere to say so.
void OpenStandardDescriptors();

} // namespace forms
