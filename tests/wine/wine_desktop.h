// SPDX-License-Identifier: MIT

#pragma once

#include "shared_desktop.h"

#include <filesystem>
#include <string>

namespace e2e {

// Wine on the shared desktop: a prefix of the build's own, made on the first run and kept, and
// one Wine server for the whole suite, with the settings that keep Wine's programs alike from run
// to run. Every Wine process the tests start inherits the prefix through this process's
// environment, and with it the rest of that environment, which cmake/toolchains/
// wine-environment.sh sets.
class TWineDesktop final : public TDesktopSetUp {
public:
    explicit TWineDesktop(const std::string& APrefix);

    // Ends a server left by an earlier run, makes the prefix with its settings on the first run,
    // starts the suite's server and brings the prefix up to date; the button face it sets.
    forms::TColor Open(const std::string& DisplayName) override;
    // Ends the server and with it every Wine process of the prefix.
    void Close() override;

private:
    std::filesystem::path Prefix;
};

} // namespace e2e
