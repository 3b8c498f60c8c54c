// SPDX-License-Identifier: MIT

#include "application_title.h"

#include "forms/application_texts.h"
#include "wide_text.h"

#include <algorithm>
#include <windows.h>

namespace forms {

namespace {

std::wstring LowerCase(std::wstring_view Text) {
    if (Text.empty())
        return {};
    constexpr DWORD Mapping = LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING;
    const auto Length = static_cast<int>(Text.size());
    std::wstring Result(
        static_cast<size_t>(LCMapStringEx(LOCALE_NAME_INVARIANT, Mapping, Text.data(), Length,
                                          nullptr, 0, nullptr, nullptr, 0)),
        L'\0');
    LCMapStringEx(LOCALE_NAME_INVARIANT, Mapping, Text.data(), Length, Result.data(),
                  static_cast<int>(Result.size()), nullptr, nullptr, 0);
    return Result;
}

} // namespace

std::string TitleFromModulePath(std::wstring_view Path) {
    // A file name holds no slash on Windows, so both separators may end the directory.
    std::wstring Separated(Path);
    std::replace(Separated.begin(), Separated.end(), L'\\', L'/');
    const std::wstring Stem = Utf16(ExecutableStem(Utf8(Separated)));
    // The first character takes two UTF-16 units if it lies beyond the first 65536.
    const size_t First = Stem.empty() ? 0 : IS_HIGH_SURROGATE(Stem.front()) ? 2 : 1;
    return Utf8(Stem.substr(0, First) + LowerCase(std::wstring_view(Stem).substr(First)));
}

} // namespace forms
