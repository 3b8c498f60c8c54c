// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace forms {

enum class TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };

enum class TCursor : uint8_t { crDefault, crHandPoint };

// A form description that names something our library does not know, or leaves out what a form
// needs: "Object.Property Problem".
class EDescriptionError : public std::runtime_error {
public:
    EDescriptionError(std::string_view Object, std::string_view Property, std::string_view Problem);
};

// The constants of those names, as a form description writes them ("crHandPoint"); nothing for
// an unknown one.
std::optional<TWindowState> WindowStateFromName(std::string_view Name);
std::optional<TCursor> CursorFromName(std::string_view Name);

} // namespace forms
