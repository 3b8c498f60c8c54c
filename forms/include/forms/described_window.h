// SPDX-License-Identifier: MIT

#pragma once

#include "description.h"
#include "label.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// A form's window as a description made into a header at build time sets it up, for a backend
// whose toolkit builds no windows from descriptions itself: the form's name, its own properties
// as the description writes them, and its labels. The header's setupUi takes one of these.
class TDescribedWindow final : public TDescribedObject {
public:
    void SetName(std::string_view AName) { Name = AName; }
    void SetProperty(std::string_view Property, std::string_view Value) {
        Properties.insert_or_assign(std::string(Property), std::string(Value));
    }
    void AddLabel(const TRect& Bounds, bool Visible) { Labels.emplace_back(Bounds, Visible); }

    const std::string& DescribedName() const override { return Name; }
    std::optional<std::string> DescribedProperty(std::string_view Property) const override {
        const auto Found = Properties.find(Property);
        return Found == Properties.end() ? std::nullopt : std::optional(Found->second);
    }
    const std::vector<TLabel>& DescribedLabels() const { return Labels; }

private:
    std::string Name;
    std::map<std::string, std::string, std::less<>> Properties;
    std::vector<TLabel> Labels;
};

} // namespace forms
