// SPDX-License-Identifier: MIT

#include "button_face.h"
#include "shared_desktop.h"

#include <gtest/gtest.h>
#include <iostream>

namespace {

// The desktop needs nothing for the program besides the server; the button face is the one the
// toolkit's widgets show there, as the probe tells it.
class TToolkitDesktop final : public e2e::TDesktopSetUp {
public:
    explicit TToolkitDesktop(std::string AProbe) : Probe(std::move(AProbe)) {}
    forms::TColor Open(const std::string& DisplayName) override {
        return e2e::AskButtonFace(Probe, DisplayName);
    }

private:
    std::string Probe;
};

} // namespace

// e2e_tests [gtest options] PATH_TO_TRIANGLE PATH_TO_BUTTON_FACE
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc == 3)
        e2e::UseSharedDesktop(argv[1], std::make_unique<TToolkitDesktop>(argv[2]));
    else if (!GTEST_FLAG_GET(list_tests)) {
        std::cerr << "usage: " << argv[0]
                  << " [gtest options] PATH_TO_TRIANGLE PATH_TO_BUTTON_FACE\n";
        return 2;
    }
    return RUN_ALL_TESTS();
}
