// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace e2e {

// A child process on a given X display: started by the constructor, with standard input from
// /dev/null and its standard output and error kept for reading, but for those it is told to leave
// closed; waited for, signalled and its memory read while it lives; and, if it still runs when
// this goes, sent SIGTERM, then SIGKILL after 3 s without ending, and reaped either way.
class TProcess {
public:
    // Arguments[0] is the program, a path or a name looked up in PATH. The child gets this
    // process's environment with DISPLAY set to DisplayName and no hint of another platform, then
    // the NAME=VALUE entries of Extra; an entry NAME alone takes NAME out. It starts without the
    // standard descriptors (0, 1, 2) listed in Closed; what it would write there is lost.
    TProcess(const std::vector<std::string>& Arguments, const std::string& DisplayName,
             const std::vector<std::string>& Extra = {}, const std::vector<int>& Closed = {});
    ~TProcess();
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;

    pid_t Id() const { return Pid; }
    // The wait status once the process has ended, or nothing if it still runs after Limit.
    std::optional<int> WaitForExit(std::chrono::milliseconds Limit);
    bool Running();
    void Signal(int Number);
    // The peak resident set size (VmHWM in /proc/PID/status), in KiB. Like MemoryShare, throws if
    // the process has ended.
    long PeakResidentKiB() const;
    // What the process holds now (/proc/PID/smaps_rollup), in KiB: the pages no other process maps
    // (Private_Clean + Private_Dirty), those of them in its heap and other anonymous mappings
    // (/proc/PID/smaps), which depend on the program alone where the file-backed ones depend on
    // what else the machine runs, and its proportional share of every page it maps (Pss).
    struct TMemoryShare {
        long UniqueKiB = 0;
        long AnonymousKiB = 0;
        long ProportionalKiB = 0;
    };
    TMemoryShare MemoryShare() const;
    // Everything written to standard output or standard error so far.
    std::string Stdout() const { return Contents(StdoutFile.get()); }
    std::string Stderr() const { return Contents(StderrFile.get()); }

private:
    void Stop();
    // The "Key: value kB" lines of /proc/PID/File that name one of Keys, summed.
    long ProcFigure(const char* File, std::initializer_list<std::string_view> Keys) const;
    long AnonymousPrivateKiB() const;
    static std::string Contents(std::FILE* File);

    struct TCloseFile {
        void operator()(std::FILE* File) const { std::fclose(File); }
    };
    std::unique_ptr<std::FILE, TCloseFile> StdoutFile;
    std::unique_ptr<std::FILE, TCloseFile> StderrFile;
    pid_t Pid = -1;
    std::optional<int> ExitStatus;
};

// The wait status in words, for failure messages: "exit code 1", "signal 6 (core dumped)".
std::string DescribeStatus(int WaitStatus);

} // namespace e2e
