// SPDX-License-Identifier: MIT

#include "program_link.h"

#include <filesystem>
#include <stdexcept>
#include <stdlib.h>

namespace e2e {

TProgramLink::TProgramLink(const std::string& Program, const std::string& Name) {
    std::string Template = std::filesystem::temp_directory_path() / "triangle-link-XXXXXX";
    if (mkdtemp(Template.data()) == nullptr)
        throw std::runtime_error("cannot create a directory for a link to " + Program);
    Directory = Template;
    LinkPath = Directory + "/" + Name;
    std::filesystem::create_symlink(std::filesystem::absolute(Program), LinkPath);
}

TProgramLink::~TProgramLink() {
    std::error_code Ignored;
    std::filesystem::remove_all(Directory, Ignored);
}

} // namespace e2e
