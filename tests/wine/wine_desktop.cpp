// SPDX-License-Identifier: MIT

#include "wine_desktop.h"

#include "desktop.h"
#include "process.h"
#include "screen.h"
#include "wait.h"
#include "x_connection.h"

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

bool IsRed(forms::TColor Pixel) {
    return (Pixel >> 16 & 0xFF) >= 0xC0 && (Pixel >> 8 & 0xFF) < 0x60 && (Pixel & 0xFF) < 0x60;
}

bool IsDark(forms::TColor Pixel) {
    return (Pixel >> 16 & 0xFF) < 0x40 && (Pixel >> 8 & 0xFF) < 0x40 && (Pixel & 0xFF) < 0x40;
}

// Whether an error box's client area shows all of its parts, each of which Wine may put on
// screen apart from the others: the background, the critical icon (red), the text beside it and
// the button below it (dark).
bool ShowsAllItsParts(const forms::TBitmap& Box) {
    if (Box.Width() == 0 || Box.Pixel(0, 0) != Face)
        return false;
    forms::TRect Icon{Box.Width(), Box.Height(), 0, 0};
    for (int32_t Y = 0; Y < Box.Height(); ++Y)
        for (int32_t X = 0; X < Box.Width(); ++X)
            if (IsRed(Box.Pixel(X, Y)))
                Icon = {std::min(Icon.Left, X), std::min(Icon.Top, Y), std::max(Icon.Right, X + 1),
                        std::max(Icon.Bottom, Y + 1)};
    bool Text = false, Button = false;
    for (int32_t Y = 0; Y < Box.Height(); ++Y)
        for (int32_t X = 0; X < Box.Width(); ++X)
            if (IsDark(Box.Pixel(X, Y))) {
                Text = Text || (X >= Icon.Right && Y >= Icon.Top && Y < Icon.Bottom);
                Button = Button || Y >= Icon.Bottom;
            }
    return Icon.Right > Icon.Left && Text && Button;
}

} // namespace

TWineDesktop::TWineDesktop(const std::string& APrefix, std::string AMessageBoxProbe)
    : Prefix(std::filesystem::absolute(APrefix)), MessageBoxProbe(std::move(AMessageBoxProbe)) {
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

std::optional<forms::TBitmap> TWineDesktop::SystemErrorBox(const std::string& Caption,
                                                           const std::string& Text) {
    const TXConnection Connection(DisplayName());
    const TScreen Screen(Connection);
    const TDesktop Desktop(Connection);
    std::vector<std::string> Command = WineCommand(MessageBoxProbe);
    Command.insert(Command.end(), {Caption, Text});
    const TProcess Probe(Command, DisplayName());
    forms::TBitmap Box(0, 0, 0);
    if (!WaitUntil([&] {
            const Window Shown = Desktop.MainWindow(Probe.Id());
            if (Shown == None)
                return false;
            Box = Screen.Grab(Desktop.ClientArea(Shown));
            return ShowsAllItsParts(Box);
        }))
        throw std::runtime_error("the probe's error box did not come up");
    return Box;
}

void TWineDesktop::Close() {
    EndServer();
}

} // namespace e2e
