// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace forms {

// The application's title from the path of the program's file: the file name cut at its first
// dot, every character after the first in lower case by Unicode's rules, in UTF-8.
std::string TitleFromModulePath(std::wstring_view Path);

} // namespace forms
