// SPDX-License-Identifier: MIT

#include "forms/description.h"

#include "named_value.h"

#include <charconv>
#include <utility>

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

std::string TDescribedObject::String(std::string_view Property) const {
    std::optional<std::string> Value = DescribedProperty(Property);
    if (!Value)
        throw EDescriptionError(DescribedName(), Property, "is missing");
    return std::move(*Value);
}

int32_t TDescribedObject::Integer(std::string_view Property) const {
    const std::string Text = String(Property);
    int32_t Value = 0;
    const char* const End = Text.data() + Text.size();
    const auto [Stop, Problem] = std::from_chars(Text.data(), End, Value);
    if (Problem != std::errc{} || Stop != End)
        throw EDescriptionError(DescribedName(), Property, "is not a number");
    return Value;
}

} // namespace forms
