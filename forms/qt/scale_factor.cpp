// SPDX-License-Identifier: MIT

#include "scale_factor.h"

#include "forms/application_texts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace forms {

std::optional<std::string> ScaleFactorProblem() {
    constexpr const char* Name = "QT_SCALE_FACTOR";
    if (!qEnvironmentVariableIsSet(Name))
        return std::nullopt;
    const QString Value = qEnvironmentVariable(Name);
    // Read as the toolkit reads it, which ignores what is not a number.
    bool IsNumber = false;
    const double Factor = Value.toDouble(&IsNumber);
    if (!IsNumber)
        return std::nullopt;
    const std::string Setting = std::string(Name) + "=" + Printable(Value.toStdString());
    if (!std::isfinite(Factor) || Factor <= 0)
        return "cannot use " + Setting + ": the scale factor must be a number greater than zero";
    for (const QScreen* Screen : QGuiApplication::screens()) {
        const QSize Size = Screen->geometry().size();
        if (Size.isEmpty() || Size.width() > QWIDGETSIZE_MAX || Size.height() > QWIDGETSIZE_MAX)
            return "cannot use " + Setting + ": a screen would measure " +
                   std::to_string(Size.width()) + " x " + std::to_string(Size.height()) +
                   " of the program's pixels";
    }
    return std::nullopt;
}

} // namespace forms
