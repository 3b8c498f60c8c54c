// SPDX-License-Identifier: MIT

#include "forms/colors.h"

#include "named_value.h"

namespace forms {

std::optional<TColor> ColorFromName(std::string_view Name) {
    static constexpr std::pair<std::string_view, TColor> Names[] = {
        {"clBlack", clBlack}, {"clGreen", clGreen},     {"clRed", clRed},
        {"clBlue", clBlue},   {"clBtnFace", clBtnFace}, {"clWindowText", clWindowText},
    };
    return ValueOfName(Name, Names);
}

} // namespace forms
