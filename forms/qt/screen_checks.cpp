// SPDX-License-Identifier: MIT

#include "screen_checks.h"

#include "forms/application_texts.h"
#include "forms/x11/connection.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QSize>
#include <QSizeF>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace forms {

namespace {

// The toolkit's scale factor, which it takes as any number.
constexpr const char* ScaleFactorName = "QT_SCALE_FACTOR";

// An environment variable's setting as the one line shows it.
std::string Setting(const char* Name) {
    return std::string(Name) + "=" + Printable(qEnvironmentVariable(Name).toStdString());
}

// Why the scale factor, as set, gives the program no pixels to work in, or nothing if it does or
// is not set: zero, a negative number or an infinite one gives the window no sensible size, and
// one so small that a window would measure no screen pixel gives it no window.
std::optional<std::string> ScaleFactorProblem() {
    if (!qEnvironmentVariableIsSet(ScaleFactorName))
        return std::nullopt;
    // Read as the toolkit reads it, which ignores what is not a number.
    bool IsNumber = false;
    const double Factor = qEnvironmentVariable(ScaleFactorName).toDouble(&IsNumber);
    if (!IsNumber)
        return std::nullopt;
    if (!std::isfinite(Factor) || Factor <= 0)
        return "cannot use " + Setting(ScaleFactorName) +
               ": the scale factor must be a number greater than zero";
    // A window that would measure no screen pixels at all the toolkit makes 160 of the program's
    // pixels each way instead; where those round to none too, the X server refuses the window, and
    // it never shows: the main window just above a scale of 1/1000, the error box well above.
    constexpr double FallbackWindowSize = 160;
    if (std::lround(FallbackWindowSize * Factor) < 1)
        return "cannot use " + Setting(ScaleFactorName) +
               ": a window of the program's could measure less than one "
               "of the screen's pixels";
    return std::nullopt;
}

// What sets the screens' scale where it is set: the toolkit's variables, and the X resource from
// which it takes a screen's dots per inch. Empty where nothing is.
std::string ScaleSettings() {
    std::string Settings;
    const auto Add = [&](const std::string& One) {
        Settings += (Settings.empty() ? "" : ", ") + One;
    };
    for (const char* Name :
         {ScaleFactorName, "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI"})
        if (qEnvironmentVariableIsSet(Name))
            Add(Setting(Name));
    if (const auto Dpi = X11Resource("Xft.dpi"))
        Add("Xft.dpi: " + Printable(*Dpi));
    return Settings;
}

} // namespace

std::optional<std::string> ScaleProblem() {
    if (auto Problem = ScaleFactorProblem())
        return Problem;
    // The smallest screen a window is of use on, in the program's pixels: the smallest one the
    // program is tried on, 320 x 240, at a scale of two.
    constexpr QSize Smallest(160, 120);
    // Held const: going through the list as handed out would first copy the toolkit's own, and
    // its copying writes through a failed allocation.
    const QList<QScreen*> Screens = QGuiApplication::screens();
    for (const QScreen* Screen : Screens) {
        const QSize Size = Screen->geometry().size();
        const bool TooSmall = Size.width() < Smallest.width() || Size.height() < Smallest.height();
        if (!TooSmall && Size.width() <= QWIDGETSIZE_MAX && Size.height() <= QWIDGETSIZE_MAX)
            continue;
        const QSize Bound = TooSmall ? Smallest : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const std::string Settings = ScaleSettings();
        char Scale[32];
        std::snprintf(Scale, sizeof Scale, "%g", Screen->devicePixelRatio());
        return "cannot open the window: at a scale of " + std::string(Scale) +
               (Settings.empty() ? "" : " (" + Settings + ")") + " a screen measures " +
               std::to_string(Size.width()) + " x " + std::to_string(Size.height()) +
               " of the program's pixels, and a window " +
               (TooSmall ? "needs at least " : "may measure at most ") +
               std::to_string(Bound.width()) + " x " + std::to_string(Bound.height());
    }
    return std::nullopt;
}

size_t LargestScreenPixels() {
    size_t Largest = 0;
    // Held const, as in ScaleProblem.
    const QList<QScreen*> Screens = QGuiApplication::screens();
    for (const QScreen* Screen : Screens) {
        const QSizeF Pixels = QSizeF(Screen->size()) * Screen->devicePixelRatio();
        Largest = std::max(Largest, static_cast<size_t>(Pixels.width() * Pixels.height()));
    }
    return Largest;
}

} // namespace forms
