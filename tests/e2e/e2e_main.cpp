// SPDX-License-Identifier: MIT

#include "shared_desktop.h"

#include <gtest/gtest.h>
#include <iostream>

// e2e_tests [gtest options] PATH_TO_TRIANGLE PATH_TO_BUTTON_FACE
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc == 3)
        e2e::UseSharedDesktop(argv[1], argv[2]);
    else if (!GTEST_FLAG_GET(list_tests)) {
        std::cerr << "usage: " << argv[0]
                  << " [gtest options] PATH_TO_TRIANGLE PATH_TO_BUTTON_FACE\n";
        return 2;
    }
    return RUN_ALL_TESTS();
}
