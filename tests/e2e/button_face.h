// SPDX-License-Identifier: MIT

#pragma once

#include "forms/colors.h"

#include <string>

namespace e2e {

// The desktop's button-face colour on the display, as Qt's widgets see it there: asked of Probe,
// the small Qt program built beside the tests, which prints it.
forms::TColor AskButtonFace(const std::string& Probe, const std::string& DisplayName);

} // namespace e2e
