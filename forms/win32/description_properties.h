// SPDX-License-Identifier: MIT

#pragma once

#include "forms/description.h"
#include "native_window.h"

#include <optional>
#include <string>
#include <string_view>

namespace forms {

// A property the form description sets on the window, by its name; missing is an error.
const std::string& DescriptionString(const TNativeWindow& Window, std::string_view Property);
int32_t DescriptionInteger(const TNativeWindow& Window, std::string_view Property);

// A property that names a constant, looked up by FromName; an unknown name is an error.
template <class TValue>
TValue DescriptionConstant(const TNativeWindow& Window, std::string_view Property,
                           std::optional<TValue> (*FromName)(std::string_view)) {
    const std::string& Name = DescriptionString(Window, Property);
    if (const auto Value = FromName(Name))
        return *Value;
    throw EDescriptionError(Window.DescribedName(), Property, "names nothing known: " + Name);
}

} // namespace forms
