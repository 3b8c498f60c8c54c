// SPDX-License-Identifier: MIT

#include "room_to_run.h"

#include <algorithm>
#include <cstring>
#include <pthread.h>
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

std::optional<std::string> ThreadProblem() {
    pthread_attr_t Attributes;
    size_t Usual = 0;
    if (pthread_getattr_default_np(&Attributes) != 0)
        return std::nullopt;
    pthread_attr_getstacksize(&Attributes, &Usual);
    pthread_attr_setstacksize(&Attributes, 2 * Usual);
    pthread_t Thread;
    const int Error = pthread_create(
        &Thread, &Attributes, [](void*) -> void* { return nullptr; }, nullptr);
    pthread_attr_destroy(&Attributes);
    if (Error != 0)
        return std::string("cannot start a thread: ") + std::strerror(Error);
    pthread_join(Thread, nullptr);
    return std::nullopt;
}

} // namespace forms
