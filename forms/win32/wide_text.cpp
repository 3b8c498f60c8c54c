// SPDX-License-Identifier: MIT

#include "wide_text.h"

#include <windows.h>

namespace forms {

std::wstring Utf16(std::string_view Text) {
    if (Text.empty())
        return {};
    const auto Length = static_cast<int>(Text.size());
    std::wstring Result(
        static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, Text.data(), Length, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), Length, Result.data(),
                        static_cast<int>(Result.size()));
    return Result;
}

std::string Utf8(std::wstring_view Text) {
    if (Text.empty())
        return {};
    const auto Length = static_cast<int>(Text.size());
    std::string Result(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, Text.data(), Length,
                                                               nullptr, 0, nullptr, nullptr)),
                       '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), Length, Result.data(),
                        static_cast<int>(Result.size()), nullptr, nullptr);
    return Result;
}

} // namespace forms
