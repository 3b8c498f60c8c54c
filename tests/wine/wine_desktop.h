// SPDX-License-Identifier: MIT

#pragma once

#include "shared_desktop.h"

#include <string>

namespace e2e {

// Wine on the shared desktop: a prefix of the build's own, made on the first run and kept, and
// one Wine server for the whole suite, with the settings that keep Wine's programs quick and
// alike from run to run. Every Wine process the tests start inherits the prefix and the settings
// through this process's environment.
class TWineDesktop final : public TDesktopSetUp {
public:
    explicit TWineDesktop(std::string APrefix) : Prefix(std::move(APrefix)) {}

    // Ends a server left by an earlier run, makes the prefix with its settings on the first run,
    // starts the suite's server and brings the prefix up to date; the button face it sets.
    forms::TColor Open(const std::string& DisplayName) override;
    // Ends the server and with it every Wine process of the prefix.
    void Close() override;

private:
    std::string Prefix;
};

} // namespace e2e
