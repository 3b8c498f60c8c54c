// SPDX-License-Identifier: MIT

#include "failing_run.h"

#include "desktop.h"
#include "input.h"
#include "process.h"
#include "wait.h"
#include "x_connection.h"

#include <X11/keysym.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

bool TFailingRun::EndedOutOfMemory() const {
    return Ended && WIFEXITED(*Ended) && WEXITSTATUS(*Ended) == 1 &&
           Errors.find('\n') == Errors.size() - 1 &&
           Errors.find(": not enough memory") != std::string::npos;
}

namespace {

// A file of its own for the library's report, gone with this.
class TReportFile {
public:
    TReportFile() {
        Path = (std::filesystem::temp_directory_path() / "triangle-allocation-XXXXXX").string();
        const int File = mkstemp(Path.data());
        if (File < 0)
            throw std::runtime_error("cannot create a file for the allocation report");
        close(File);
    }
    ~TReportFile() { std::filesystem::remove(Path); }
    TReportFile(const TReportFile&) = delete;
    TReportFile& operator=(const TReportFile&) = delete;

    const std::string& Name() const { return Path; }
    std::string Contents() const {
        std::ifstream File(Path);
        return {std::istreambuf_iterator<char>(File), {}};
    }

private:
    std::string Path;
};

// A cycle anywhere below the labels, then the vertical side.
constexpr struct {
    int32_t X, Y;
} Presses[PressesBeforeTheBox] = {{100, 300}, {400, 600}, {250, 200},
                                  {600, 400}, {100, 300}, {100, 600}};

// The program's error box, once it is up and has the keyboard; None if the program ended or the
// box did not come within Limit.
Window ErrorBox(const TDesktop& Desktop, TProcess& Program, Window Main,
                std::chrono::milliseconds Limit) {
    Window Box = None;
    WaitUntil(
        [&] {
            for (const Window Candidate : Desktop.ClientWindows(Program.Id()))
                if (Candidate != Main && Desktop.Viewable(Candidate))
                    Box = Candidate;
            return !Program.Running() || (Box != None && Desktop.KeyboardFocus() == Box);
        },
        Limit);
    return Program.Running() ? Box : None;
}

// Takes the program as far as it goes; whether it went all the way.
bool Drive(TProcess& Program, const std::string& Display, std::chrono::milliseconds Limit) {
    const TXConnection Connection(Display);
    const TDesktop Desktop(Connection);
    TInput Input(Connection);
    Window Main = None;
    // Pressed where the maximised window will be, not where it first shows.
    if (!WaitUntil(
            [&] {
                Main = Desktop.MainWindow(Program.Id());
                return (Main != None && Desktop.Maximised(Main)) || !Program.Running();
            },
            Limit) ||
        Main == None)
        return false;
    const forms::TRect Client = Desktop.ClientArea(Main);
    for (const auto& Press : Presses) {
        if (!Program.Running())
            return false;
        Input.Click(Client.Left + Press.X, Client.Top + Press.Y);
    }
    const Window Box = ErrorBox(Desktop, Program, Main, Limit);
    if (Box == None || !Desktop.SyncWithWindowManager(Limit))
        return false;
    Input.PressKey(XK_Return);
    return WaitUntil([&] { return !Desktop.Viewable(Box) || !Program.Running(); }, Limit) &&
           Program.Running();
}

} // namespace

TFailingRun RunFailing(const std::string& Program, const std::string& Library,
                       const std::string& Display, std::vector<std::string> Extra,
                       const TFailingAllocation& Failing, std::chrono::milliseconds Limit) {
    const TReportFile Report;
    Extra.insert(Extra.end(),
                 {"LD_PRELOAD=" + Library, "TRIANGLE_FAIL_REPORT=" + Report.Name(),
                  "TRIANGLE_FAIL_AT=" + std::to_string(Failing.At),
                  "TRIANGLE_FAIL_AFTER_PRESSES=" + std::to_string(Failing.AfterPresses)});
    if (!Failing.Within.empty())
        Extra.push_back("TRIANGLE_FAIL_WITHIN=" + Failing.Within);
    if (Failing.OursOnly)
        Extra.push_back("TRIANGLE_FAIL_OURS=1");
    TProcess Running({Program}, Display, Extra);
    TFailingRun Run;
    // One that is still there without having gone all the way is stuck.
    Run.WentThrough = Drive(Running, Display, Limit);
    if (Run.WentThrough) {
        Running.Signal(SIGTERM);
        Run.Ended = Running.WaitForExit(Limit);
    } else if (!Running.Running()) {
        Run.Ended = Running.WaitForExit({});
    }
    if (!Run.Ended) {
        Running.Signal(SIGKILL);
        Running.WaitForExit(Limit);
    }
    Run.Errors = Running.Stderr();
    Run.Report = Report.Contents();
    return Run;
}

} // namespace e2e
