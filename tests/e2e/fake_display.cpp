// SPDX-License-Identifier: MIT

#include "fake_display.h"

#include "wait.h"

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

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

void TFakeDisplay::Refuse(const std::string& Reason) {
    // The setup request starts with its byte order: 'l' for least significant byte first.
    uint8_t Request[12] = {};
    if (recv(Client, Request, sizeof Request, MSG_WAITALL) != sizeof Request)
        throw std::runtime_error("the program sent no setup request");
    const bool LittleEndian = Request[0] == 'l';
    std::vector<uint8_t> Reply;
    const auto Card16 = [&](size_t Value) {
        const uint8_t Low = static_cast<uint8_t>(Value), High = static_cast<uint8_t>(Value >> 8);
        Reply.push_back(LittleEndian ? Low : High);
        Reply.push_back(LittleEndian ? High : Low);
    };
    const size_t Padded = (Reason.size() + 3) / 4 * 4;
    Reply.push_back(0); // failed
    Reply.push_back(static_cast<uint8_t>(Reason.size()));
    Card16(11); // protocol version 11.0
    Card16(0);
    Card16(Padded / 4);
    Reply.insert(Reply.end(), Reason.begin(), Reason.end());
    Reply.resize(Reply.size() + Padded - Reason.size(), 0);
    if (send(Client, Reply.data(), Reply.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(Reply.size()))
        throw std::runtime_error("cannot answer the program's setup request");
}

} // namespace e2e
