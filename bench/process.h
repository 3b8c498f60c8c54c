// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

// A program started for one measurement, ended when it is done.
class TProcess {
public:
    explicit TProcess(const std::vector<std::string>& Command);
    ~TProcess();
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;

    // Its peak resident set so far (VmHWM), in KiB.
    long PeakResidentKiB() const;

private:
    pid_t Pid;
};

} // namespace bench
