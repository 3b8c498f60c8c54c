// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace forms {

// The value a table gives the name; nothing for a name it does not know.
template <class TValue, size_t Count>
std::optional<TValue> ValueOfName(std::string_view Name,
                                  const std::pair<std::string_view, TValue> (&Names)[Count]) {
    for (const auto& [Known, Value] : Names)
        if (Known == Name)
            return Value;
    return std::nullopt;
}

} // namespace forms
