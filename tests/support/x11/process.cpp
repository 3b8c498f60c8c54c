// SPDX-License-Identifier: MIT

#include "process.h"

#include "wait.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Starts a program on a chosen X display, gathers its output in temporary files and follows it
// until it is reaped. Running polls the child without blocking and keeps its wait status in
// ExitStatus; WaitForExit repeats that poll up to a limit, and Stop builds on both before it
// resorts to SIGKILL. ExitStatus is the shared state: once it is set, the child is not waited for
// again and the /proc readers throw. The output files stay readable after the child has ended.
extern char** environ;

namespace e2e {

namespace {

// Each name is compared with its '=', so DISPLAY= matches DISPLAY=:0 but not DISPLAY_NAME=x.
bool Overridden(const char* Entry) {
    // The program must find the X display we give it and nothing else: no Wayland compositor,
    // no Wayland session, no platform chosen for it.
    for (const char* Name :
         {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_SESSION_TYPE=", "QT_QPA_PLATFORM="})
        if (std::strncmp(Entry, Name, std::strlen(Name)) == 0)
            return true;
    return false;
}

std::vector<std::string> ChildEnvironment(const std::string& DisplayName,
                                          const std::vector<std::string>& Extra) {
    std::vector<std::string> Environment;
    for (char** Entry = environ; *Entry != nullptr; ++Entry)
        if (!Overridden(*Entry))
            Environment.emplace_back(*Entry);
    for (auto& Entry : Environment)
        // Under the sanitizers: whole stacks, so that the leak suppressions that name system
        // libraries match the allocations made deep inside them.
        if (Entry.starts_with("ASAN_OPTIONS="))
            Entry += ":fast_unwind_on_malloc=0";
    Environment.push_back("DISPLAY=" + DisplayName);
    // Entries apply in order, so a bare name also removes what an earlier entry or the line above
    // added.
    for (const std::string& Entry : Extra) {
        if (Entry.find('=') != std::string::npos) {
            Environment.push_back(Entry);
            continue;
        }
        // The character after the name must be '=': the entry FOO removes FOO=1 but keeps
        // FOOBAR=1.
        std::erase_if(Environment, [&](const std::string& Kept) {
            return Kept.starts_with(Entry) && Kept.size() > Entry.size() &&
                   Kept[Entry.size()] == '=';
        });
    }
    return Environment;
}

// The result points into Strings, which must outlive it and stay unchanged while it is used. The
// closing null marks the end of the list, as exec expects.
std::vector<char*> Pointers(std::vector<std::string>& Strings) {
    std::vector<char*> Result;
    for (auto& String : Strings)
        Result.push_back(String.data());
    Result.push_back(nullptr);
    return Result;
}

} // namespace

TProcess::TProcess(const std::vector<std::string>& Arguments, const std::string& DisplayName,
                   const std::vector<std::string>& Extra, const std::vector<int>& Closed)
    : StdoutFile(std::tmpfile()), StderrFile(std::tmpfile()) {
    if (!StdoutFile || !StderrFile)
        throw std::runtime_error("cannot create files for the output of " + Arguments[0]);
    for (std::FILE* const File : {StdoutFile.get(), StderrFile.get()})
        fcntl(fileno(File), F_SETFD, FD_CLOEXEC); // only this child writes to them
    // A copy, because argv takes pointers to writable characters. It must live until posix_spawnp
    // has returned.
    std::vector<std::string> ArgumentStrings = Arguments;
    std::vector<std::string> Environment = ChildEnvironment(DisplayName, Extra);
    const auto Argv = Pointers(ArgumentStrings);
    const auto Envp = Pointers(Environment);

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copies made by dup2 do not inherit FD_CLOEXEC, so the program keeps descriptors 1 and 2
    // while the originals close when it starts.
    posix_spawn_file_actions_adddup2(&Actions, fileno(StdoutFile.get()), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&Actions, fileno(StderrFile.get()), STDERR_FILENO);
    // File actions run in the order they were added, so closing last also undoes the redirections
    // above for a listed descriptor.
    for (const int Descriptor : Closed)
        posix_spawn_file_actions_addclose(&Actions, Descriptor);
    // The error number is the return value, not errno.
    const int Error = posix_spawnp(&Pid, Argv[0], &Actions, nullptr, Argv.data(), Envp.data());
    posix_spawn_file_actions_destroy(&Actions);
    if (Error != 0)
        throw std::runtime_error("cannot start " + Arguments[0] + ": " + std::strerror(Error));
}

TProcess::~TProcess() {
    Stop();
}

// WaitUntil tests before it sleeps, so even a zero Limit polls the child once. Its result can be
// dropped because ExitStatus is empty exactly when the child was not seen to end.
std::optional<int> TProcess::WaitForExit(std::chrono::milliseconds Limit) {
    WaitUntil([this] { return !Running(); }, Limit);
    return ExitStatus;
}

bool TProcess::Running() {
    if (ExitStatus)
        return false;
    int WaitStatus = 0;
    // With WNOHANG the call returns 0 while the child runs and Pid once it has reaped it. A status
    // can be collected only once, hence the copy in ExitStatus.
    if (waitpid(Pid, &WaitStatus, WNOHANG) != Pid)
        return true;
    ExitStatus = WaitStatus;
    return false;
}

void TProcess::Signal(int Number) {
    kill(Pid, Number);
}

long TProcess::PeakResidentKiB() const {
    return ProcFigure("status", {"VmHWM"});
}

// Each figure comes from its own reading of /proc, so a process that is allocating can change
// between them.
TProcess::TMemoryShare TProcess::MemoryShare() const {
    return {ProcFigure("smaps_rollup", {"Private_Clean", "Private_Dirty"}), AnonymousPrivateKiB(),
            ProcFigure("smaps_rollup", {"Pss"})};
}

long TProcess::AnonymousPrivateKiB() const {
    const std::string Path = "/proc/" + std::to_string(Pid) + "/smaps";
    if (ExitStatus)
        throw std::runtime_error("cannot read " + Path + ": the process has ended");
    std::ifstream Mappings(Path);
    long Sum = 0;
    bool Anonymous = false, Read = false;
    for (std::string Line; std::getline(Mappings, Line);) {
        std::istringstream Fields(Line);
        std::string First, Second;
        Fields >> First >> Second;
        // The field lines of a mapping begin with a word such as "Rss:", while its head begins
        // with an address range that has no colon at its end.
        if (!First.ends_with(':')) {
            // A mapping's head: address, permissions, offset, device, inode and its file, if any.
            std::string Offset, Device, Inode, File;
            Fields >> Offset >> Device >> Inode >> File;
            // Any other name, such as [stack] or a library's path, keeps the mapping out of the
            // sum. The choice holds for the field lines up to the next head.
            Anonymous = File.empty() || File == "[heap]";
            Read = true;
        } else if (Anonymous && (First == "Private_Clean:" || First == "Private_Dirty:")) {
            Sum += std::stol(Second);
        }
    }
    // Tells a file that gave no mappings from a process whose sum really is 0.
    if (!Read)
        throw std::runtime_error("cannot read the memory figures of " + Path);
    return Sum;
}

long TProcess::ProcFigure(const char* File, std::initializer_list<std::string_view> Keys) const {
    const std::string Path = "/proc/" + std::to_string(Pid) + "/" + File;
    // Once it has been waited for, its number may be another process's.
    if (ExitStatus)
        throw std::runtime_error("cannot read " + Path + ": the process has ended");
    std::ifstream Figures(Path);
    long Sum = 0;
    size_t Found = 0;
    for (std::string Key; Figures >> Key;) {
        // Drops the last character, so "VmHWM:" is compared as "VmHWM". The line "VmHWM: 1234 kB"
        // then adds 1234.
        const bool Wanted =
            std::find(Keys.begin(), Keys.end(), Key.substr(0, Key.size() - 1)) != Keys.end();
        long Value = 0;
        if (Key.ends_with(':') && Wanted && Figures >> Value) {
            Sum += Value;
            ++Found;
        }
        // Skips the unit, or the whole rest of an unwanted line, so that the next word read is
        // again a key.
        Figures.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    // A missing key throws rather than counting as 0, which would pass for a small figure.
    if (Found != Keys.size())
        throw std::runtime_error("cannot read the memory figures of " + Path);
    return Sum;
}

// The child writes through the same open file description, so the two share one file offset. pread
// leaves that offset alone, and reading while the child runs does not move the place where it
// writes next.
std::string TProcess::Contents(std::FILE* File) {
    std::string Text;
    char Buffer[4096];
    off_t Offset = 0;
    for (ssize_t Count; (Count = pread(fileno(File), Buffer, sizeof Buffer, Offset)) > 0;
         Offset += Count)
        Text.append(Buffer, static_cast<size_t>(Count));
    return Text;
}

void TProcess::Stop() {
    // Also reaps a child that has just ended, so no signal goes to a number already given back.
    if (!Running())
        return;
    kill(Pid, SIGTERM);
    constexpr std::chrono::milliseconds Grace{3000};
    if (WaitForExit(Grace))
        return;
    // SIGKILL cannot be caught or ignored, so the wait below needs no limit.
    kill(Pid, SIGKILL);
    int WaitStatus = 0;
    waitpid(Pid, &WaitStatus, 0);
    ExitStatus = WaitStatus;
}

// On Linux, status 256 gives "exit code 1", 15 gives "signal 15" and 134, which is 6 plus the core
// flag 128, gives "signal 6 (core dumped)".
std::string DescribeStatus(int WaitStatus) {
    if (WIFEXITED(WaitStatus))
        return "exit code " + std::to_string(WEXITSTATUS(WaitStatus));
    if (WIFSIGNALED(WaitStatus))
        return "signal " + std::to_string(WTERMSIG(WaitStatus)) +
               (WCOREDUMP(WaitStatus) ? " (core dumped)" : "");
    return "wait status " + std::to_string(WaitStatus);
}

} // namespace e2e
