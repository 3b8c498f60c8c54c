// SPDX-License-Identifier: MIT

#include "x_server.h"

#include "desktop.h"
#include "wait.h"
#include "x_connection.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace e2e {

namespace {

// The pipe on which Xvfb writes its display number once it accepts connections.
class TDisplayPipe {
public:
    TDisplayPipe() {
        if (pipe2(Ends, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot create a pipe for Xvfb");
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

} // namespace

TXServer::TXServer(int32_t Width, int32_t Height, bool WithWindowManager, int BitsPerPixel) {
    TDisplayPipe Pipe;
    const std::string Geometry =
        std::to_string(Width) + "x" + std::to_string(Height) + "x" + std::to_string(BitsPerPixel);
    Server = std::make_unique<TProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(Pipe.WritingEnd()),
                                 "-noreset", "-nolisten", "tcp", "-screen", "0", Geometry},
        "");
    Pipe.CloseWritingEnd();
    const std::string Number = Pipe.ReadLine();
    if (Number.empty())
        throw std::runtime_error("Xvfb did not start: " + Server->Stderr());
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
}

} // namespace e2e
