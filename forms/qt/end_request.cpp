// SPDX-License-Identifier: MIT

#include "end_request.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace forms {

namespace {

// A signal handler may only write to a descriptor: it writes to one end of this socket pair, and
// the message loop reads the other.
int SocketPair[2] = {-1, -1};

// The loop may be stuck in a wait on the window system that never ends, where it reads no request:
// the process still ends that long after one.
constexpr unsigned GraceSeconds = 2;

void Request(int) {
    const char Byte = 1;
    [[maybe_unused]] const ssize_t Written = ::write(SocketPair[0], &Byte, 1);
    ::alarm(GraceSeconds);
}

void EndAtOnce(int) {
    std::_Exit(0);
}

void OnRequest(void (*Handler)(int)) {
    struct sigaction Action = {};
    Action.sa_handler = Handler;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &Action, nullptr);
    sigaction(SIGINT, &Action, nullptr);
}

} // namespace

void EndAtOnceOnRequest() {
    OnRequest(EndAtOnce);
    struct sigaction Action = {};
    Action.sa_handler = EndAtOnce;
    sigemptyset(&Action.sa_mask);
    sigaction(SIGALRM, &Action, nullptr);
}

TEndRequest::TEndRequest() : Notifier(nullptr) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SocketPair) != 0)
        return;
    Notifier = new QSocketNotifier(SocketPair[1], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, [] {
        char Byte;
        [[maybe_unused]] const ssize_t Read = ::read(SocketPair[1], &Byte, 1);
        // Ends every event loop, an error box's too; asking windows to close would stop at it.
        QCoreApplication::exit(0);
    });
    OnRequest(Request);
}

TEndRequest::~TEndRequest() {
    // The loop has ended; so does the process, at once if asked to.
    OnRequest(EndAtOnce);
    delete Notifier;
    for (int& End : SocketPair)
        if (End >= 0)
            ::close(std::exchange(End, -1));
}

} // namespace forms
