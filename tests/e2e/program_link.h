// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace e2e {

// A symbolic link to a program under a name of the test's choosing, in a directory of its own,
// for as long as the object lives: the program started through it is started under that name.
class TProgramLink {
public:
    TProgramLink(const std::string& Program, const std::string& Name);
    ~TProgramLink();
    TProgramLink(const TProgramLink&) = delete;
    TProgramLink& operator=(const TProgramLink&) = delete;

    const std::string& Path() const { return LinkPath; }

private:
    std::string Directory;
    std::string LinkPath;
};

} // namespace e2e
