// SPDX-License-Identifier: MIT

#include "shared_desktop.h"
#include "wine_desktop.h"
#include "wine_test.h"

#include <gtest/gtest.h>
#include <iostream>

namespace {

// Empty until main has read the arguments, so nothing that runs before main may use it.
std::string Floor;

} // namespace

const std::string& e2e::FloorPath() {
    return Floor;
}

// wine_tests [gtest options] WINE_PREFIX PATH_TO_TRIANGLE PATH_TO_WIN32_FLOOR
//            PATH_TO_MESSAGE_BOX_PROBE, in the environment that
//            cmake/toolchains/wine-environment.sh sets
int main(int argc, char** argv) {
    // Removes googletest's own options from argv, so the count below is the program's name plus
    // four paths: 5.
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no paths, so with any other count it still goes on to RUN_ALL_TESTS.
    if (argc == 5) {
        Floor = argv[3];
        e2e::UseSharedDesktop(argv[2], std::make_unique<e2e::TWineDesktop>(argv[1], argv[4]));
    } else if (!GTEST_FLAG_GET(list_tests)) {
        std::cerr << "usage: " << argv[0]
                  << " [gtest options] WINE_PREFIX PATH_TO_TRIANGLE PATH_TO_WIN32_FLOOR "
                     "PATH_TO_MESSAGE_BOX_PROBE\n";
        return 2;
    }
    return RUN_ALL_TESTS();
}
