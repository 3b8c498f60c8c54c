// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace forms {

// Our texts are UTF-8, the system's wide functions take UTF-16; what is not valid becomes U+FFFD.
std::wstring Utf16(std::string_view Text);
std::string Utf8(std::wstring_view Text);

} // namespace forms
