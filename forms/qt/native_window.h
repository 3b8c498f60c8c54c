// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace forms {

// A form's window as its description (Qt Designer's .ui, compiled by uic) builds it.
using TNativeWindow = QWidget;

} // namespace forms
