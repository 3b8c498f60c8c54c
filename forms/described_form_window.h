// SPDX-License-Identifier: MIT

#pragma once

#include "form_window.h"
#include "forms/described_window.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// The window of a backend whose toolkit builds no windows from descriptions: the header that
// described_window.xsl made of the form's description fills a TDescribedWindow, and what the form
// reads of its description comes from there.
class TDescribedFormWindow : public TFormWindow {
public:
    using TFormWindow::TFormWindow;

    void Build(const std::any& SetupUi) final;
    const std::string& DescribedName() const final { return Description.DescribedName(); }
    std::optional<std::string> DescribedProperty(std::string_view Property) const final {
        return Description.DescribedProperty(Property);
    }
    std::vector<TLabel> Labels() final { return Description.DescribedLabels(); }

private:
    TDescribedWindow Description;
};

} // namespace forms
