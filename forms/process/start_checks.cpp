// SPDX-License-Identifier: MIT

#include "start_checks.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forms {

void OpenStandardDescriptors() {
    for (int Descriptor = 0; Descriptor <= 2; ++Descriptor) {
        if (fcntl(Descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number: this one, since those below it are open by now.
        if (open("/dev/null", Descriptor == 0 ? O_RDONLY : O_WRONLY) != Descriptor)
            std::_Exit(1);
    }
}

std::optional<rlim_t> OpenDescriptors() {
    DIR* const Open = opendir("/proc/self/fd");
    if (!Open)
        return std::nullopt;
    rlim_t Count = 0;
    while (const dirent* Entry = readdir(Open))
        if (Entry->d_name[0] != '.')
            ++Count;
    closedir(Open);
    return Count - 1; // the directory's own
}

std::optional<std::string> DescriptorProblem(std::optional<rlim_t> Inherited) {
    // The program holds 12 at most on a plain X desktop, error box open; twice that leaves room
    // for input methods, an accessibility bus and the like.
    constexpr rlim_t Needed = 24;
    rlimit Limit{};
    if (getrlimit(RLIMIT_NOFILE, &Limit) != 0)
        return std::nullopt;
    // Without /proc the descriptors left open are not known; the standard three are.
    const rlim_t Open = Inherited.value_or(3);
    if (Limit.rlim_cur != RLIM_INFINITY && Limit.rlim_cur < Open + Needed) {
        Limit.rlim_cur = std::min(Open + Needed, Limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &Limit);
        getrlimit(RLIMIT_NOFILE, &Limit);
    }
    const rlim_t Free = Limit.rlim_cur > Open ? Limit.rlim_cur - Open : 0;
    if (Free >= Needed)
        return std::nullopt;
    return "cannot start with " + std::to_string(Free) + " free of " +
           std::to_string(Limit.rlim_cur) + " file descriptors (ulimit -n), " +
           std::to_string(Open) + " of them open already: the window system needs " +
           std::to_string(Needed);
}

std::optional<std::string> StackProblem() {
    // The main thread's stack took at most 132 KiB through the start, a cycle and the error box
    // (2027-01-04); the rest is room for other fonts, locales and the sanitizers' larger frames.
    constexpr rlim_t Needed = rlim_t{1} << 20;
    rlimit Limit{};
    if (getrlimit(RLIMIT_STACK, &Limit) != 0 || Limit.rlim_cur == RLIM_INFINITY ||
        Limit.rlim_cur >= Needed)
        return std::nullopt;
    if (Limit.rlim_max != RLIM_INFINITY && Limit.rlim_max < Needed)
        return "cannot start with a stack of " + std::to_string(Limit.rlim_max / 1024) +
               " KiB (ulimit -s): the program needs " + std::to_string(Needed / 1024) + " KiB";
    Limit.rlim_cur = Needed;
    if (setrlimit(RLIMIT_STACK, &Limit) != 0)
        return std::string("cannot raise the limit of the stack (ulimit -s): ") +
               std::strerror(errno);
    pthread_attr_t Threads;
    if (pthread_getattr_default_np(&Threads) == 0) {
        size_t Size = 0;
        if (pthread_attr_getstacksize(&Threads, &Size) == 0 && Size < Needed &&
            pthread_attr_setstacksize(&Threads, Needed) == 0)
            pthread_setattr_default_np(&Threads);
        pthread_attr_destroy(&Threads);
    }
    return std::nullopt;
}

void ForgetMissingDirectories() {
    for (const char* Name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        struct stat Found {};
        const char* const Directory = std::getenv(Name);
        if (Directory && (stat(Directory, &Found) != 0 || !S_ISDIR(Found.st_mode)))
            unsetenv(Name);
    }
}

std::optional<std::string> RoomProblem(size_t LargestScreen) {
    constexpr size_t Mebibyte = size_t{1} << 20;
    // The threads still to come and their stacks, the libraries and fonts still to load and the
    // error box: at most 76 MiB measured beside the pixels, on a small screen and a huge one, while
    // each thread still had a heap of its own.
    const size_t Needed = 96 * Mebibyte + 2 * 4 * LargestScreen;
    void* const Room =
        mmap(nullptr, Needed, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (Room == MAP_FAILED)
        return "cannot open the window: no room for its " + std::to_string(Needed / Mebibyte) +
               " MiB (ulimit -v)";
    munmap(Room, Needed);
    pthread_t Thread;
    const int Error = pthread_create(
        &Thread, nullptr, [](void*) -> void* { return nullptr; }, nullptr);
    if (Error != 0)
        return std::string("cannot start a thread: ") + std::strerror(Error);
    pthread_join(Thread, nullptr);
    return std::nullopt;
}

} // namespace forms
