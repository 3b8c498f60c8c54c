// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <stdexcept>

class QObject;

namespace forms {

// A form description that names something our library does not know.
class EDescriptionError : public std::runtime_error {
public:
    EDescriptionError(const QObject& Object, const char* Property, const QString& Problem);
};

// A property the form description sets on the object, by its name; missing is an error.
QString DescriptionString(const QObject& Object, const char* Property);
int DescriptionInteger(const QObject& Object, const char* Property);

} // namespace forms
