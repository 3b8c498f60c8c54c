// SPDX-License-Identifier: MIT

#include "description_properties.h"

#include <QVariant>

namespace forms {

namespace {
QVariant DescriptionValue(const QObject& Object, const char* Property) {
    const QVariant Value = Object.property(Property);
    if (!Value.isValid())
        throw DescriptionError(Object, Property, "is missing");
    return Value;
}
} // namespace

EDescriptionError DescriptionError(const QObject& Object, const char* Property,
                                   const QString& Problem) {
    return {Object.objectName().toStdString(), Property, Problem.toStdString()};
}

QString DescriptionString(const QObject& Object, const char* Property) {
    return DescriptionValue(Object, Property).toString();
}

int DescriptionInteger(const QObject& Object, const char* Property) {
    bool Ok = false;
    const int Value = DescriptionValue(Object, Property).toInt(&Ok);
    if (!Ok)
        throw DescriptionError(Object, Property, "is not a number");
    return Value;
}

} // namespace forms
