// SPDX-License-Identifier: MIT

#include "shared_desktop.h"

#include "x_server.h"

#include <gtest/gtest.h>

namespace e2e {

namespace {

// Big enough for the restored window (696 x 480 at 295, 218) and for a maximised one that is
// clearly larger.
constexpr int32_t ScreenWidth = 1280;
constexpr int32_t ScreenHeight = 1024;

// Program and Suite are set by UseSharedDesktop; Server and Face get their values only when the
// environment's SetUp runs.
std::string Program;
std::unique_ptr<TDesktopSetUp> Suite;
std::unique_ptr<TXServer> Server;
forms::TColor Face = 0;

class TSharedDesktop final : public testing::Environment {
public:
    void SetUp() override {
        // An exception becomes a fatal failure, upon which gtest skips the tests but still calls
        // TearDown. Close can therefore run although Open failed or was never reached.
        try {
            Server = std::make_unique<TXServer>(ScreenWidth, ScreenHeight);
            Face = Suite->Open(Server->DisplayName());
        } catch (const std::exception& Error) {
            FAIL() << Error.what();
        }
    }
    void TearDown() override {
        Suite->Close();
        Server.reset();
    }
};

} // namespace

const std::string& DisplayName() {
    // Valid only between SetUp and TearDown, as Server is null outside them.
    return Server->DisplayName();
}

const std::string& ProgramPath() {
    return Program;
}

std::vector<std::string> ProgramCommand() {
    return Suite->Command(Program);
}

bool KeysReachTheProgramsFocus() {
    return Suite->KeysReachTheProgramsFocus();
}

forms::TColor ButtonFace() {
    return Face;
}

bool KeepsCoveredPixels() {
    return Suite->KeepsCoveredPixels();
}

bool MarksModalBoxes() {
    return Suite->MarksModalBoxes();
}

bool TellsOfMinimisingLate() {
    return Suite->TellsOfMinimisingLate();
}

std::optional<forms::TBitmap> SystemErrorBox(const std::string& Caption, const std::string& Text) {
    return Suite->SystemErrorBox(Caption, Text);
}

// Must come before RUN_ALL_TESTS, which runs the registered environments. SetUp then uses Suite
// without a null check, so a set-up object is required.
void UseSharedDesktop(const std::string& AProgram, std::unique_ptr<TDesktopSetUp> SetUp) {
    Program = AProgram;
    Suite = std::move(SetUp);
    testing::AddGlobalTestEnvironment(new TSharedDesktop); // gtest owns it
}

} // namespace e2e
