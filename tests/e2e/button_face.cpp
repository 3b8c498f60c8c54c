// SPDX-License-Identifier: MIT

#include "button_face.h"

#include "process.h"
#include "wait.h"

#include <cstdlib>
#include <stdexcept>

namespace e2e {

// Runs the probe on that display and parses its standard output as hexadecimal.
forms::TColor AskButtonFace(const std::string& Probe, const std::string& DisplayName) {
    TProcess Asking({Probe}, DisplayName);
    Asking.WaitForExit(WaitLimit);
    const std::string Answer = Asking.Stdout();
    char* End = nullptr;
    const unsigned long Colour = std::strtoul(Answer.c_str(), &End, 16);
    // The number must end after six characters: "F0F0F0\n" stops at the newline and passes, while
    // an empty answer stops at 0 and throws.
    if (End != Answer.c_str() + 6)
        throw std::runtime_error("the button-face probe answered \"" + Answer +
                                 "\": " + Asking.Stderr());
    // Six digits keep this at most 0xFFFFFF.
    return static_cast<forms::TColor>(Colour);
}

} // namespace e2e
