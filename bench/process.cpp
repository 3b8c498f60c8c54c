// SPDX-License-Identifier: MIT

#include "process.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

// Runs one program as a child process that lives as long as its TProcess. The constructor spawns
// it with this process's environment, PeakResidentKiB reads its peak from /proc while it runs, and
// the destructor ends it and reaps it.
extern char** environ;

namespace bench {

TProcess::TProcess(const std::vector<std::string>& Command) {
    std::vector<char*> Arguments;
    for (const std::string& Argument : Command)
        Arguments.push_back(const_cast<char*>(Argument.c_str()));
    Arguments.push_back(nullptr);
    // posix_spawn does not search PATH, so Command[0] has to be a path to the program.
    if (posix_spawn(&Pid, Arguments[0], nullptr, nullptr, Arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start " + Command[0]);
}

// Asked to end as a desktop asks; killed if it does not within a second.
TProcess::~TProcess() {
    kill(Pid, SIGTERM);
    for (int Tries = 0; Tries < 1000; ++Tries) {
        // WNOHANG makes this return 0 at once while the child still runs.
        if (waitpid(Pid, nullptr, WNOHANG) == Pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
}

long TProcess::PeakResidentKiB() const {
    std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
    for (std::string Key; Status >> Key;) {
        if (Key == "VmHWM:") {
            long Value = 0;
            Status >> Value;
            return Value;
        }
        // Skips the rest of the line, so that the next word read is a key again.
        Status.ignore(1 << 16, '\n');
    }
    throw std::runtime_error("no VmHWM for process " + std::to_string(Pid));
}

} // namespace bench
