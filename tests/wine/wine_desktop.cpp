// SPDX-License-Identifier: MIT

#include "wine_desktop.h"

#include "process.h"
#include "wait.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>

namespace e2e {

namespace {

using namespace std::chrono_literals;

// Not a default of Wine nor of any Windows theme, so a window that shows it takes the system's
// colour and not one of its own.
constexpr forms::TColor Face = 0xC8B4A0;

// What the prefix is set to: the button face, which a theme would replace with its own; no virtual
// desktop, and windows that the window manager frames and maximises; a crash that ends the program
// with its backtrace on standard error instead of waiting in a dialog.
std::string Settings() {
    const auto Channel = [](int Shift) { return std::to_string((Face >> Shift) & 0xFF); };
    return "REGEDIT4\n\n"
           "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager]\n"
           "\"ThemeActive\"=\"0\"\n\n"
           "[HKEY_CURRENT_USER\\Control Panel\\Colors]\n"
           "\"ButtonFace\"=\"" +
           Channel(16) + " " + Channel(8) + " " + Channel(0) +
           "\"\n\n"
           "[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\n"
           "\"Desktop\"=-\n\n"
           "[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\n"
           "\"Managed\"=\"Y\"\n"
           "\"Decorated\"=\"Y\"\n\n"
           "[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\n"
           "\"ShowCrashDialog\"=dword:00000000\n";
}

// Making a prefix takes seconds, and far longer on a loaded machine.
constexpr auto MakingLimit = 300s;

// Runs a command to its end, which must be exit code 0 within Limit.
void Run(const std::vector<std::string>& Command, const std::string& DisplayName,
         std::chrono::milliseconds Limit = WaitLimit) {
    TProcess Step(Command, DisplayName);
    const auto Ended = Step.WaitForExit(Limit);
    if (!Ended || !WIFEXITED(*Ended) || WEXITSTATUS(*Ended) != 0)
        throw std::runtime_error(Command[0] + " " + Command.back() + ": " +
                                 (Ended ? DescribeStatus(*Ended) : "still runs") + "\n" +
                                 Step.Stderr());
}

// What a file holds, or nothing if there is no such file.
std::string Contents(const std::filesystem::path& Path) {
    std::ifstream File(Path);
    return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

// Ends the prefix's server, if one runs, and with it every Wine process of the prefix; returns
// once it has gone.
void EndServer() {
    TProcess Ending({"wineserver", "--kill"}, "");
    Ending.WaitForExit(WaitLimit);
}

// Makes the prefix (seconds), or brings it up to date, and writes the settings into it, recording
// them in Applied once they hold. Wine's desktop applies its theme after wineboot has ended, the
// button face included: each step waits for its server to go with all the processes it started.
void MakePrefix(const std::string& DisplayName, const std::filesystem::path& Applied) {
    Run({"wineboot"}, DisplayName, MakingLimit);
    Run({"wineserver", "--wait"}, DisplayName, MakingLimit);
    const std::filesystem::path Written = Applied.string() + ".new";
    std::ofstream(Written) << Settings();
    // By its Windows name: drive Z: is the root, and a name that starts with "/" is a switch.
    std::string WindowsName = "Z:" + Written.string();
    std::replace(WindowsName.begin(), WindowsName.end(), '/', '\\');
    Run({"wine", "regedit", "/S", WindowsName}, DisplayName);
    Run({"wineserver", "--wait"}, DisplayName, MakingLimit);
    std::filesystem::rename(Written, Applied);
}

} // namespace

TWineDesktop::TWineDesktop(const std::string& APrefix)
    : Prefix(std::filesystem::absolute(APrefix)) {
    // From the start, so that no step, the server's end included, reaches another prefix.
    setenv("WINEPREFIX", Prefix.c_str(), 1);
}

forms::TColor TWineDesktop::Open(const std::string& DisplayName) {
    // Without it a new prefix would wait in the dialogs of the engines' installers.
    if (!std::getenv("WINEDLLOVERRIDES"))
        throw std::runtime_error(
            "no Wine environment: source cmake/toolchains/wine-environment.sh");

    // A run that was killed leaves its persistent server, whose programs would still be on
    // another display.
    EndServer();
    const std::filesystem::path Applied = Prefix / "triangle-tests.reg";
    if (Contents(Applied) != Settings())
        MakePrefix(DisplayName, Applied);

    // The suite's server: it returns once the server takes requests. Wine's services start on it
    // as wineboot brings the prefix up to date, if Wine has been upgraded since, and else finds
    // nothing to do.
    Run({"wineserver", "--persistent"}, DisplayName);
    Run({"wineboot"}, DisplayName, MakingLimit);
    return Face;
}

void TWineDesktop::Close() {
    EndServer();
}

} // namespace e2e
