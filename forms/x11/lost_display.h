// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace forms {

// Ends the program with one line on standard error and exit code 1 once the X server has gone,
// whichever notices first: the toolkit's event reader thread, its main thread or Xlib beneath
// them, each of which would print lines of its own. Nothing to do on other window systems.
class TLostDisplay {
public:
    // ProgramName starts the line. The toolkit must be running.
    explicit TLostDisplay(const std::string& ProgramName);
    ~TLostDisplay();
    TLostDisplay(const TLostDisplay&) = delete;
    TLostDisplay& operator=(const TLostDisplay&) = delete;
};

} // namespace forms
