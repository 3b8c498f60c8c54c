#include "fake_display.h"

#include "wait.h"

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace e2e {

namespace {

constexpr const char* SocketDirectory = "/tmp/.X11-unix";

// A display number that no server uses, taken by creating its lock file as a server would, with
// the process id in eleven characters; -1 if there is none.
int ClaimDisplayNumber() {
    for (int Number = 1000; Number < 2000; ++Number) {
        const int LockFile = open(("/tmp/.X" + std::to_string(Number) + "-lock").c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
        if (LockFile < 0)
            continue;
        char Pid[16];
        const int Length = std::snprintf(Pid, sizeof Pid, "%10d\n", static_cast<int>(getpid()));
        [[maybe_unused]] const ssize_t Written = write(LockFile, Pid, static_cast<size_t>(Length));
        close(LockFile);
        return Number;
    }
    return -1;
}

} // namespace

TFakeDisplay::TFakeDisplay() {
    const int Number = ClaimDisplayNumber();
    if (Number < 0)
        throw std::runtime_error("no free display number for a fake display");
    const std::string Digits = std::to_string(Number);
    Name = ":" + Digits;
    LockPath = "/tmp/.X" + Digits + "-lock";
    mkdir(SocketDirectory, 01777); // where every X server's socket is, if none has made it yet
    SocketPath = SocketDirectory + ("/X" + Digits);
    unlink(SocketPath.c_str()); // left over from a server that died, as its lock was not
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    SocketPath.copy(Address.sun_path, sizeof Address.sun_path - 1);
    Listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bind(Listening, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0 ||
        listen(Listening, 1) != 0)
        throw std::runtime_error("cannot listen on " + SocketPath);
}

TFakeDisplay::~TFakeDisplay() {
    if (Client >= 0)
        close(Client);
    close(Listening);
    unlink(SocketPath.c_str());
    unlink(LockPath.c_str());
}

bool TFakeDisplay::WaitForClient() {
    pollfd Poll{Listening, POLLIN, 0};
    if (poll(&Poll, 1, static_cast<int>(WaitLimit.count())) != 1)
        return false;
    Client = accept4(Listening, nullptr, nullptr, SOCK_CLOEXEC);
    return Client >= 0;
}

} // namespace e2e
