// SPDX-License-Identifier: MIT

#include "description_properties.h"

#include <charconv>

namespace forms {

const std::string& DescriptionString(const TNativeWindow& Window, std::string_view Property) {
    const std::string* const Value = Window.Property(Property);
    if (!Value)
        throw EDescriptionError(Window.DescribedName(), Property, "is missing");
    return *Value;
}

int32_t DescriptionInteger(const TNativeWindow& Window, std::string_view Property) {
    const std::string& Text = DescriptionString(Window, Property);
    int32_t Value = 0;
    const char* const End = Text.data() + Text.size();
    const auto [Stop, Problem] = std::from_chars(Text.data(), End, Value);
    if (Problem != std::errc{} || Stop != End)
        throw EDescriptionError(Window.DescribedName(), Property, "is not a number");
    return Value;
}

} // namespace forms
