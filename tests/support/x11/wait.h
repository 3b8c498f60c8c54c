// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <functional>

namespace e2e {

// How long anything the tests wait for may take before the wait counts as a failure. Generous:
// it bounds a failing test, it does not time a passing one.
inline constexpr std::chrono::milliseconds WaitLimit{20000};

// Polls Condition until it holds or Limit has passed; whether it held.
bool WaitUntil(const std::function<bool()>& Condition, std::chrono::milliseconds Limit = WaitLimit);

} // namespace e2e
