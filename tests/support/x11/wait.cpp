// SPDX-License-Identifier: MIT

#include "wait.h"

#include <thread>

namespace e2e {

bool WaitUntil(const std::function<bool()>& Condition, std::chrono::milliseconds Limit) {
    // Short enough that a passing wait ends within a frame of the change it waits for.
    constexpr std::chrono::milliseconds PollInterval{5};
    const auto Deadline = std::chrono::steady_clock::now() + Limit;
    while (!Condition()) {
        if (std::chrono::steady_clock::now() >= Deadline)
            return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

} // namespace e2e
