// SPDX-License-Identifier: MIT

#include "colors.h"

#include <utility>

namespace forms {

std::optional<TColor> ColorFromName(std::string_view Name) {
    static constexpr std::pair<std::string_view, TColor> Names[] = {
        {"clBlack", clBlack}, {"clGreen", clGreen},     {"clRed", clRed},
        {"clBlue", clBlue},   {"clBtnFace", clBtnFace}, {"clWindowText", clWindowText},
    };
    for (const auto& [Known, Color] : Names)
        if (Known == Name)
            return Color;
    return std::nullopt;
}

} // namespace forms
