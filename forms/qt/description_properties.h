// SPDX-License-Identifier: MIT

#pragma once

#include "forms/description.h"

#include <QObject>
#include <QString>
#include <optional>
#include <string_view>

namespace forms {

// A form description that names something our library does not know, on one of its objects.
EDescriptionError DescriptionError(const QObject& Object, const char* Property,
                                   const QString& Problem);

// A property the form description sets on the object, by its name; missing is an error.
QString DescriptionString(const QObject& Object, const char* Property);
int DescriptionInteger(const QObject& Object, const char* Property);

// A property that names a constant, looked up by FromName; an unknown name is an error.
template <class TValue>
TValue DescriptionConstant(const QObject& Object, const char* Property,
                           std::optional<TValue> (*FromName)(std::string_view)) {
    const QString Name = DescriptionString(Object, Property);
    if (const auto Value = FromName(Name.toStdString()))
        return *Value;
    throw DescriptionError(Object, Property, "names nothing known: " + Name);
}

} // namespace forms
