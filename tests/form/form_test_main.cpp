// SPDX-License-Identifier: MIT

#include "forms/application.h"

#include <QByteArray>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Form tests need no X server, also when CTest lists them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::TApplication Application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
