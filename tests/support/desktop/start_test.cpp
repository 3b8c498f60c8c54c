// SPDX-License-Identifier: MIT

#include "triangle_test.h"

#include <sstream>

using namespace e2e;

namespace {

// Checks how a freshly started program presents itself, relying on the fixture's SetUp to have
// waited for its window and its first painting.
class StartState : public TTriangleTest {};

std::string Joined(const std::vector<std::string>& Names) {
    std::ostringstream Text;
    for (const auto& Name : Names)
        Text << Name << ' ';
    return Text.str();
}

} // namespace

TEST_F(StartState, OpensMaximisedAndTitledTriangle) {
    EXPECT_EQ(Desktop.Title(MainWindow), "Triangle");
    // SetUp only records whether the window became maximised in time; the failure is raised here,
    // with the window's state and frame queried anew for the message.
    EXPECT_TRUE(CameUpMaximised) << "_NET_WM_STATE: "
                                 << Joined(Desktop.AtomNames(MainWindow, "_NET_WM_STATE"))
                                 << "; frame " << Describe(Desktop.Frame(MainWindow))
                                 << " on a screen of " << Screen.Width() << " x "
                                 << Screen.Height();
}

TEST_F(StartState, ShowsTheHandPointerOverTheWholeClientArea) {
    ExpectHandPointer();
}
