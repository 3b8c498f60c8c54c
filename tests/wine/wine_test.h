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

// The Windows program the harness drives besides Triangle, the program under test: the Win32
// floor.
const std::string& FloorPath();

} // namespace e2e
