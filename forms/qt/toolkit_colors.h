// SPDX-License-Identifier: MIT

#pragma once

#include "forms/colors.h"

#include <QColor>

class QObject;

namespace forms {

// The toolkit's colour for ours; a system colour comes from the desktop's palette.
QColor ToToolkitColor(TColor Color);

// The colour a form description gives the object in the named property.
QColor ToolkitColorOf(const QObject& Object, const char* Property);

} // namespace forms
