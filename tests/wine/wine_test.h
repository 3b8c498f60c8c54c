// SPDX-License-Identifier: MIT

#pragma once

#include "triangle_test.h"
#include "wine_desktop.h"

#include <string>

namespace e2e {

// One run of a Windows program under Wine on the shared desktop, from its window coming up to the
// end of the test: the program is Executable, a Windows one.
class TWineTest : public TTriangleTest {
protected:
    explicit TWineTest(const std::string& Executable) { Command = WineCommand(Executable); }
};

// The Windows programs the harness drives besides Triangle, the program under test: the Win32
// floor, and the probe that shows the system's error box with a given caption and text.
const std::string& FloorPath();
const std::string& MessageBoxProbePath();

} // namespace e2e
