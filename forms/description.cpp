// SPDX-License-Identifier: MIT

#include "description.h"

#include <QObject>
#include <QVariant>

namespace forms {

namespace {
QVariant DescriptionValue(const QObject& Object, const char* Property) {
    const QVariant Value = Object.property(Property);
    if (!Value.isValid())
        throw EDescriptionError(Object, Property, "is missing");
    return Value;
}
} // namespace

EDescriptionError::EDescriptionError(const QObject& Object, const char* Property,
                                     const QString& Problem)
    : std::runtime_error((Object.objectName() + "." + Property + " " + Problem).toStdString()) {}

QString DescriptionString(const QObject& Object, const char* Property) {
    return DescriptionValue(Object, Property).toString();
}

int DescriptionInteger(const QObject& Object, const char* Property) {
    bool Ok = false;
    const int Value = DescriptionValue(Object, Property).toInt(&Ok);
    if (!Ok)
        throw EDescriptionError(Object, Property, "is not a number");
    return Value;
}

} // namespace forms
