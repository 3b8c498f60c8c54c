// SPDX-License-Identifier: MIT

#include "description.h"

#include "named_value.h"

#include <string>

namespace forms {

EDescriptionError::EDescriptionError(std::string_view Object, std::string_view Property,
                                     std::string_view Problem)
    : std::runtime_error(std::string(Object) + "." + std::string(Property) + " " +
                         std::string(Problem)) {}

std::optional<TWindowState> WindowStateFromName(std::string_view Name) {
    static constexpr std::pair<std::string_view, TWindowState> Names[] = {
        {"wsNormal", TWindowState::wsNormal},
        {"wsMinimized", TWindowState::wsMinimized},
        {"wsMaximized", TWindowState::wsMaximized},
    };
    return ValueOfName(Name, Names);
}

std::optional<TCursor> CursorFromName(std::string_view Name) {
    static constexpr std::pair<std::string_view, TCursor> Names[] = {
        {"crDefault", TCursor::crDefault},
        {"crHandPoint", TCursor::crHandPoint},
    };
    return ValueOfName(Name, Names);
}

} // namespace forms
