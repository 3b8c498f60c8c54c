// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace forms {

// The application's title from its executable's path: the file name cut at its first dot, every
// character after the first in lower case.
std::string TitleFromExecutable(std::string_view Path);

// An error's text as the error box shows it: a full stop is added when the last character sorts
// after '.'.
std::string ErrorBoxText(std::string_view Message);

} // namespace forms
