// SPDX-License-Identifier: MIT

#pragma once

class QLabel;
class QPoint;

namespace forms {

// A label of a form, as its description builds it: its font colour applied, and a press inside
// it, while it is visible, kept from the form's handlers.
class TLabel {
public:
    explicit TLabel(QLabel& AControl);
    // Whether a press on the window's pixel At belongs to this label.
    bool Takes(const QPoint& At) const;

private:
    QLabel* Label;
};

} // namespace forms
