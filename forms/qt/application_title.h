// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace forms {

// The application's title from the path the program was started under: the file name cut at its
// first dot, every character after the first in lower case by Unicode's rules. Bytes that are not
// UTF-8 become U+FFFD.
std::string TitleFromExecutable(std::string_view Path);

} // namespace forms
