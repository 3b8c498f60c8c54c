// SPDX-License-Identifier: MIT

#include "own_session.h"

#include <filesystem>
#include <stdexcept>
#include <stdlib.h>

namespace e2e {

TOwnSession::TOwnSession(int32_t Width, int32_t Height, bool WithWindowManager, int BitsPerPixel,
                         TScreenKind Kind)
    : Server(Width, Height, WithWindowManager, BitsPerPixel, Kind) {
    std::string Template = (std::filesystem::temp_directory_path() / "triangle-e2e-XXXXXX");
    // mkdtemp makes it 0700, as the runtime directory must be.
    if (mkdtemp(Template.data()) == nullptr)
        throw std::runtime_error("cannot create a runtime directory");
    RuntimeDirectory = Template;
}

TOwnSession::~TOwnSession() {
    std::error_code Ignored;
    std::filesystem::remove_all(RuntimeDirectory, Ignored);
}

} // namespace e2e
