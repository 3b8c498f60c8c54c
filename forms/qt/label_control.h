// SPDX-License-Identifier: MIT

#pragma once

#include "forms/label.h"

class QLabel;

namespace forms {

// The label a description built as this control, which it makes ready: its font colour applied,
// and presses passed through to the window, which decides whose they are.
TLabel LabelOf(QLabel& Control);

} // namespace forms
