// SPDX-License-Identifier: MIT

#pragma once

#include "forms/label.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// A form's window as its description (a .ui file, made into ui_NAME.h by description.xsl at build
// time) sets it up: its name, its own properties as the description writes them, and its labels.
// The form reads them when it makes the system's window.
class TNativeWindow {
public:
    void SetName(std::string_view AName) { Name = AName; }
    void SetProperty(std::string_view Property, std::string_view Value) {
        Properties.insert_or_assign(std::string(Property), std::string(Value));
    }
    void AddLabel(const TRect& Bounds, bool Visible) { Labels.emplace_back(Bounds, Visible); }

    const std::string& DescribedName() const { return Name; }
    // The property's text as the description writes it; null where it sets none.
    const std::string* Property(std::string_view Property) const {
        const auto Found = Properties.find(Property);
        return Found == Properties.end() ? nullptr : &Found->second;
    }
    const std::vector<TLabel>& DescribedLabels() const { return Labels; }

protected:
    TNativeWindow() = default;
    ~TNativeWindow() = default;

private:
    std::string Name;
    std::map<std::string, std::string, std::less<>> Properties;
    std::vector<TLabel> Labels;
};

} // namespace forms
