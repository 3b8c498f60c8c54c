// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace forms {

// What the toolkit, and the libraries beneath it, say while the toolkit starts: its messages and
// whatever is written straight to standard error. Held back while this lives, so that a start
// that fails says one thing, in one line; written out once the start has gone well, or else
// dropped. Debug output, there only when someone asks for it, is written at once.
class TStartupOutput {
public:
    explicit TStartupOutput(const std::string& ProgramName);
    ~TStartupOutput();
    TStartupOutput(const TStartupOutput&) = delete;
    TStartupOutput& operator=(const TStartupOutput&) = delete;

    // Ends the start with exit code 1 and one line on standard error: the program's name, Reason,
    // and what was written straight to standard error meanwhile, its control characters escaped.
    [[noreturn]] static void Fail(const std::string& Reason);
    // Fails the start if the toolkit came up without a screen to show the window on.
    void RequireScreen() const;
    // Writes out what was held, once the start has gone well.
    void WriteHeld() const;
};

} // namespace forms
