// SPDX-License-Identifier: MIT

#pragma once

#include "forms/colors.h"

#include <string>

namespace e2e {

// The desktop that every test of this binary shares (one Xvfb with openbox, started before the
// first test and stopped after the last), the program under test and the colour its window
// should show.
const std::string& DisplayName();
const std::string& ProgramPath();
forms::TColor ButtonFace();

// Called once by main before the tests run. ButtonFaceProbe is the program that tells the
// desktop's button-face colour.
void UseSharedDesktop(const std::string& Program, const std::string& ButtonFaceProbe);

} // namespace e2e
