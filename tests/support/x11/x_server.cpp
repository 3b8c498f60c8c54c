// SPDX-License-Identifier: MIT

#include "x_server.h"

#include "desktop.h"
#include "wait.h"
#include "x_connection.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace e2e {

namespace {

// The pipe on which the X server writes its display number once it accepts connections.
class TDisplayPipe {
public:
    TDisplayPipe() {
        if (pipe2(Ends, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot create a pipe for the X server");
        fcntl(Ends[1], F_SETFD, 0); // the server inherits the writing end
    }
    ~TDisplayPipe() {
        close(Ends[0]);
        CloseWritingEnd();
    }
    TDisplayPipe(const TDisplayPipe&) = delete;
    TDisplayPipe& operator=(const TDisplayPipe&) = delete;

    int WritingEnd() const { return Ends[1]; }
    void CloseWritingEnd() {
        if (Ends[1] >= 0)
            close(Ends[1]);
        Ends[1] = -1;
    }

    // The line the server writes, or empty if it ended or did not write within the wait limit.
    std::string ReadLine() {
        std::string Line;
        pollfd Poll{Ends[0], POLLIN, 0};
        char Character = 0;
        while (poll(&Poll, 1, static_cast<int>(WaitLimit.count())) > 0 &&
               read(Ends[0], &Character, 1) == 1 && Character != '\n')
            Line += Character;
        return Character == '\n' ? Line : std::string();
    }

private:
    int Ends[2] = {-1, -1};
};

// Xorg's configuration for one screen of Width x Height pixels on the driver without hardware,
// one monitor showing it, and no input devices of its own: XTest's are there all the same.
std::string MonitorsConfiguration(int32_t Width, int32_t Height, int BitsPerPixel) {
    const std::string Mode = std::to_string(Width) + "x" + std::to_string(Height);
    // Sixty frames a second, with blanking that every monitor takes.
    const int32_t LineWidth = Width + 160, Lines = Height + 30;
    const double Megahertz = LineWidth * Lines * 60 / 1e6;
    const std::string Timings = std::to_string(Megahertz) + " " + std::to_string(Width) + " " +
                                std::to_string(Width + 16) + " " + std::to_string(Width + 96) +
                                " " + std::to_string(LineWidth) + " " + std::to_string(Height) +
                                " " + std::to_string(Height + 3) + " " +
                                std::to_string(Height + 8) + " " + std::to_string(Lines);
    const auto KiB = static_cast<long>(Width) * Height * 4 / 1024;
    return "Section \"ServerFlags\"\n"
           "  Option \"AutoAddDevices\" \"false\"\n"
           "  Option \"DontVTSwitch\" \"true\"\n"
           "EndSection\n"
           "Section \"Device\"\n"
           "  Identifier \"Device\"\n"
           "  Driver \"dummy\"\n"
           "  VideoRam " +
           std::to_string(2 * KiB + 1024) +
           "\n"
           "EndSection\n"
           "Section \"Monitor\"\n"
           "  Identifier \"Monitor\"\n"
           "  HorizSync 1-1000\n"
           "  VertRefresh 1-200\n"
           "  Modeline \"" +
           Mode + "\" " + Timings +
           "\n"
           "EndSection\n"
           "Section \"Screen\"\n"
           "  Identifier \"Screen\"\n"
           "  Device \"Device\"\n"
           "  Monitor \"Monitor\"\n"
           "  DefaultDepth " +
           std::to_string(BitsPerPixel) +
           "\n"
           "  SubSection \"Display\"\n"
           "    Depth " +
           std::to_string(BitsPerPixel) +
           "\n"
           "    Modes \"" +
           Mode +
           "\"\n"
           "    Virtual " +
           std::to_string(Width) + " " + std::to_string(Height) +
           "\n"
           "  EndSubSection\n"
           "EndSection\n";
}

} // namespace

TXServer::TXServer(int32_t Width, int32_t Height, bool WithWindowManager, int BitsPerPixel,
                   TScreenKind Kind) {
    TDisplayPipe Pipe;
    const std::string DisplayFd = std::to_string(Pipe.WritingEnd());
    if (Kind == TScreenKind::Virtual) {
        const std::string Geometry = std::to_string(Width) + "x" + std::to_string(Height) + "x" +
                                     std::to_string(BitsPerPixel);
        Server = std::make_unique<TProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", DisplayFd, "-noreset", "-nolisten",
                                     "tcp", "-screen", "0", Geometry},
            "");
    } else {
        std::string Template = std::filesystem::temp_directory_path() / "triangle-xorg-XXXXXX";
        if (mkdtemp(Template.data()) == nullptr)
            throw std::runtime_error("cannot create a folder for Xorg");
        Folder = Template;
        std::ofstream(Folder + "/xorg.conf") << MonitorsConfiguration(Width, Height, BitsPerPixel);
        Server = std::make_unique<TProcess>(
            std::vector<std::string>{"Xorg", "-displayfd", DisplayFd, "-noreset", "-nolisten",
                                     "tcp", "-config", Folder + "/xorg.conf", "-logfile",
                                     Folder + "/xorg.log", "-novtswitch", "-sharevts"},
            "");
    }
    Pipe.CloseWritingEnd();
    const std::string Number = Pipe.ReadLine();
    if (Number.empty())
        throw std::runtime_error("the X server did not start: " + Server->Stderr());
    Name = ":" + Number;
    if (!WithWindowManager)
        return;

    WindowManager =
        std::make_unique<TProcess>(std::vector<std::string>{"openbox", "--sm-disable"}, Name);
    const TXConnection Connection(Name);
    const TDesktop Desktop(Connection);
    // Openbox claims the display before its event loop runs and drops what comes in between: a
    // window mapped then is never managed. Only an answer to a request shows that it is ready.
    constexpr std::chrono::milliseconds AnswerLimit{100};
    if (!WaitUntil([&] {
            return Desktop.SyncWithWindowManager(AnswerLimit) || !WindowManager->Running();
        }) ||
        !WindowManager->Running())
        throw std::runtime_error("openbox did not take over the display: " +
                                 WindowManager->Stderr());
}

void TXServer::Kill() {
    Server->Signal(SIGKILL);
    Server->WaitForExit(WaitLimit);
}

TXServer::~TXServer() {
    // The window manager first, so that it does not see its server vanish.
    WindowManager.reset();
    Server.reset();
    if (!Folder.empty()) {
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }
}

} // namespace e2e
