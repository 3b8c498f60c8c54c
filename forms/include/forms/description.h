// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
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

// One object of a form description, the window or one of its controls, with the properties the
// description sets on it. A property that is missing, or that does not read as the kind asked
// for, is an error that names the object and the property.
class TDescribedObject {
public:
    virtual const std::string& DescribedName() const = 0;
    // The property's text as the description writes it; nothing where it sets none.
    virtual std::optional<std::string> DescribedProperty(std::string_view Property) const = 0;

    std::string String(std::string_view Property) const;
    int32_t Integer(std::string_view Property) const;
    // A property that names a constant, looked up by FromName.
    template <class TValue>
    TValue Constant(std::string_view Property,
                    std::optional<TValue> (*FromName)(std::string_view)) const {
        const std::string Name = String(Property);
        if (const auto Value = FromName(Name))
            return *Value;
        throw EDescriptionError(DescribedName(), Property, "names nothing known: " + Name);
    }

protected:
    ~TDescribedObject() = default;
};

} // namespace forms
