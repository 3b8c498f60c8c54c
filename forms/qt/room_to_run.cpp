// SPDX-License-Identifier: MIT

#include "room_to_run.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstring>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>

namespace forms {

std::optional<std::string> DescriptorProblem() {
    // The program holds 12 at most on a plain X desktop, error box open; twice that leaves room
    // for input methods, an accessibility bus and the like.
    constexpr rlim_t Needed = 24;
    rlimit Limit{};
    if (getrlimit(RLIMIT_NOFILE, &Limit) != 0 || Limit.rlim_cur >= Needed)
        return std::nullopt;
    Limit.rlim_cur = std::min(Needed, Limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &Limit);
    if (Limit.rlim_cur >= Needed)
        return std::nullopt;
    return "cannot start with " + std::to_string(Limit.rlim_cur) +
           " file descriptors (ulimit -n): the window system needs " + std::to_string(Needed);
}

std::optional<std::string> RoomProblem() {
    constexpr size_t Mebibyte = size_t{1} << 20;
    // The stacks and heaps of the threads still to come.
    size_t Needed = 64 * Mebibyte;
    size_t Largest = 0;
    for (const QScreen* Screen : QGuiApplication::screens()) {
        const QSizeF Pixels = QSizeF(Screen->size()) * Screen->devicePixelRatio();
        Largest = std::max(Largest, static_cast<size_t>(Pixels.width() * Pixels.height()));
    }
    Needed += 2 * 4 * Largest;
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
