// SPDX-License-Identifier: MIT

// Before the X headers, whose macros (None, Status, Bool) would rename gtest's own.
#include <gtest/gtest.h>

// The driver, whose headers bring in Xlib.
#include "fake_display.h"
#include "process.h"
#include "program_link.h"
#include "shared_desktop.h"
#include "triangle_test.h"
#include "wait.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <sys/wait.h>

using namespace e2e;

namespace {

// A display name that no X server answers: a number with neither a server's lock file nor its
// socket, above the fake displays' numbers, which tests running beside this one take and free at
// any moment. Connecting to find out would itself be taken by a fake display as its program.
std::string UnreachableDisplay() {
    for (int Number = 2000;; ++Number) {
        const std::string Digits = std::to_string(Number);
        if (!std::filesystem::exists("/tmp/.X" + Digits + "-lock") &&
            !std::filesystem::exists("/tmp/.X11-unix/X" + Digits))
            return ":" + Digits;
    }
}

// The name the program is started under, and how its one line must begin.
struct TNameCase {
    const char* Name;
    // A link's name, or empty for no name at all.
    const char* StartedAs;
    const char* LineStart;
};

const TNameCase NameCases[] = {
    {"NoName", "", "triangle: "}, // the executable's own name stands in
    {"NameWithAnEscapeSequence", "RED\x1B[31m", "Red\\x1B[31m: "},
};

class StartedUnderAnOddName : public testing::TestWithParam<TNameCase> {};

} // namespace

TEST_P(StartedUnderAnOddName, TheOneLineNamesTheProgramReadably) {
    std::unique_ptr<TProgramLink> Link;
    std::vector<std::string> Command{"bash", "-c", "exec -a '' \"$0\"", ProgramPath()};
    if (*GetParam().StartedAs) {
        Link = std::make_unique<TProgramLink>(ProgramPath(), GetParam().StartedAs);
        Command = {Link->Path()};
    }
    TProcess Program(Command, UnreachableDisplay());
    const auto Ended = Program.WaitForExit(WaitLimit);
    ASSERT_TRUE(Ended) << "the program still runs without a display";
    // Exited, so neither aborted nor dumped core.
    ASSERT_TRUE(WIFEXITED(*Ended)) << DescribeStatus(*Ended);
    EXPECT_NE(WEXITSTATUS(*Ended), 0);
    const std::string Errors = Program.Stderr();
    EXPECT_TRUE(Errors.size() > 1 && Errors.find('\n') == Errors.size() - 1)
        << "standard error is not one line:\n"
        << Errors;
    EXPECT_TRUE(Errors.starts_with(GetParam().LineStart)) << Errors;
}

INSTANTIATE_TEST_SUITE_P(, StartedUnderAnOddName, testing::ValuesIn(NameCases),
                         CaseName<TNameCase>);

namespace {

// Starts that fail in the window system, each for its own reason, which the one line must give.
// The runtime directory is unset, so that the toolkit's warning about it comes first.
struct TFailureCase {
    const char* Name;
    std::vector<std::string> Environment;
    // Where the start fails, and the words that must be in the line.
    enum { Unreachable, Refused } Display;
    const char* Cause;
    // Debug output asked for, which must come before the line.
    const char* Debug;
};

// What a refusing server says: a reason with a colour change and a bell in it.
const std::string RefusalReason = "No protocol specified\x1B[31m\x07";

const TFailureCase FailureCases[] = {
    {"UnreachableDisplay",
     {"XDG_RUNTIME_DIR"},
     TFailureCase::Unreachable,
     "cannot open the window system: could not connect to display ",
     nullptr},
    // With no display named, the line says so and ends there.
    {"NoDisplayNamed",
     {"DISPLAY", "XDG_RUNTIME_DIR"},
     TFailureCase::Unreachable,
     "cannot open the window system: neither DISPLAY nor WAYLAND_DISPLAY is set\n",
     nullptr},
    {"X11AskedForWithOnlyAWaylandDisplayNamed",
     {"DISPLAY", "WAYLAND_DISPLAY=wayland-9", "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR"},
     TFailureCase::Unreachable,
     "cannot open the window system: X11 was tried, and DISPLAY is not set\n",
     nullptr},
    {"RefusedByTheServer",
     {"XDG_RUNTIME_DIR"},
     TFailureCase::Refused,
     "; No protocol specified\\x1B[31m\\x07",
     nullptr},
    {"WaylandWithoutACompositor",
     {"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR"},
     TFailureCase::Unreachable,
     "Failed to create wl_display (No such file or directory); error: XDG_RUNTIME_DIR is invalid",
     nullptr},
    // Tried once for each of its ways, the library's complaint is given once.
    {"WaylandEglWithoutACompositor",
     {"QT_QPA_PLATFORM=wayland-egl", "XDG_RUNTIME_DIR"},
     TFailureCase::Unreachable,
     "Failed to create wl_display (No such file or directory); error: XDG_RUNTIME_DIR is invalid "
     "or not set in the environment.\n",
     nullptr},
    // The toolkit reads the name as Latin-1; the line shows its own bytes.
    {"PlatformNameNotUtf8",
     {"QT_QPA_PLATFORM=\xFF\xFE", "XDG_RUNTIME_DIR"},
     TFailureCase::Unreachable,
     "Could not find the Qt platform plugin \"\\xFF\\xFE\"",
     nullptr},
    {"NoFramebuffer",
     {"QT_QPA_PLATFORM=linuxfb:fb=/nonexistent", "XDG_RUNTIME_DIR"},
     TFailureCase::Unreachable,
     "Failed to open framebuffer /nonexistent",
     nullptr},
    {"NoDrmDevice",
     {"QT_QPA_PLATFORM=eglfs", "QT_QPA_EGLFS_INTEGRATION=eglfs_kms",
      "QT_QPA_EGLFS_KMS_CONFIG=" TRIANGLE_E2E_DATA "/no_drm_device.json", "XDG_RUNTIME_DIR"},
     TFailureCase::Unreachable,
     "Could not open DRM device /nonexistent/card0",
     nullptr},
    {"DebugOutputAskedFor",
     {"QT_DEBUG_PLUGINS=1", "XDG_RUNTIME_DIR"},
     TFailureCase::Unreachable,
     "cannot open the window system: could not connect to display ",
     "qt.core.plugin"},
};

class FailedStart : public testing::TestWithParam<TFailureCase> {};

} // namespace

TEST_P(FailedStart, TheOneLineGivesTheCause) {
    const TFailureCase& Case = GetParam();
    std::unique_ptr<TFakeDisplay> Refusing;
    if (Case.Display == TFailureCase::Refused)
        Refusing = std::make_unique<TFakeDisplay>();
    TProcess Program({ProgramPath()}, Refusing ? Refusing->DisplayName() : UnreachableDisplay(),
                     Case.Environment);
    if (Refusing) {
        ASSERT_TRUE(Refusing->WaitForClient()) << "the program did not connect";
        Refusing->Refuse(RefusalReason);
    }
    const auto Ended = Program.WaitForExit(WaitLimit);
    ASSERT_TRUE(Ended) << "the program still runs";
    EXPECT_TRUE(WIFEXITED(*Ended) && WEXITSTATUS(*Ended) == 1) << DescribeStatus(*Ended);

    const std::string Errors = Program.Stderr();
    ASSERT_FALSE(Errors.empty());
    const size_t LineStart = Errors.rfind('\n', Errors.size() - 2) + 1; // 0 if there is one line
    const std::string Line = Errors.substr(LineStart);
    EXPECT_TRUE(Line.starts_with("triangle: cannot open the window system: ")) << Errors;
    EXPECT_NE(Line.find(Case.Cause), std::string::npos) << Errors;
    EXPECT_EQ(Errors.find('\x1B'), std::string::npos) << "an escape sequence reached the terminal";
    if (Case.Debug)
        EXPECT_NE(Errors.substr(0, LineStart).find(Case.Debug), std::string::npos) << Errors;
    else
        EXPECT_EQ(LineStart, 0u) << "standard error is not one line:\n" << Errors;
}

INSTANTIATE_TEST_SUITE_P(, FailedStart, testing::ValuesIn(FailureCases), CaseName<TFailureCase>);
