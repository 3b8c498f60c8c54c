// SPDX-License-Identifier: MIT

#include "toolkit_colors.h"

#include "description_properties.h"

#include <QApplication>
#include <QPalette>

namespace forms {

QColor ToToolkitColor(TColor Color) {
    switch (Color) {
    case clBtnFace:
        return QApplication::palette().color(QPalette::Button);
    case clWindowText:
        return QApplication::palette().color(QPalette::WindowText);
    default:
        return QColor::fromRgb(Color);
    }
}

QColor ToolkitColorOf(const QObject& Object, const char* Property) {
    return ToToolkitColor(DescriptionConstant(Object, Property, ColorFromName));
}

} // namespace forms
