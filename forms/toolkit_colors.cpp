// SPDX-License-Identifier: MIT

#include "toolkit_colors.h"

#include "description.h"

#include <QApplication>
#include <QPalette>

namespace forms {

// System colours are read from the application's palette at each call, so a colour kept by the
// caller misses later palette changes.
QColor ToToolkitColor(TColor Color) {
    switch (Color) {
    case clBtnFace:
        return QApplication::palette().color(QPalette::Button);
    case clWindowText:
        return QApplication::palette().color(QPalette::WindowText);
    default:
        // fromRgb ignores the top byte and makes the colour opaque: 0x00FF0000 gives solid red.
        return QColor::fromRgb(Color);
    }
}

QColor ToolkitColorOf(const QObject& Object, const char* Property) {
    const QString Name = DescriptionString(Object, Property);
    const auto Color = ColorFromName(Name.toStdString());
    // Only a name without a colour throws; black, whose value is 0, passes.
    if (!Color)
        throw EDescriptionError(Object, Property, "is not a colour: " + Name);
    return ToToolkitColor(*Color);
}

} // namespace forms
