// SPDX-License-Identifier: MIT

#include "described_form_window.h"

#include <functional>
#include <stdexcept>

namespace forms {

void TDescribedFormWindow::Build(const std::any& SetupUi) {
    const auto* const Setup = std::any_cast<std::function<void(TDescribedWindow*)>>(&SetupUi);
    if (!Setup)
        throw std::logic_error("the form's description was not made by described_window.xsl");
    (*Setup)(&Description);
}

} // namespace forms
