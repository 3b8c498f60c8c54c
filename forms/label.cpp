// SPDX-License-Identifier: MIT

#include "label.h"

#include "toolkit_colors.h"

#include <QLabel>

namespace forms {

TLabel::TLabel(QLabel& AControl) : Label(&AControl) {
    QPalette Palette = Label->palette();
    Palette.setColor(QPalette::WindowText, ToolkitColorOf(*Label, "FontColor"));
    Label->setPalette(Palette);
    // The window decides which pixel was pressed, at any scale, and so whose press it is: the
    // toolkit's own choice of the control under the pointer rounds where the press is floored.
    Label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool TLabel::Takes(const QPoint& At) const {
    return Label->isVisible() && Label->geometry().contains(At);
}

} // namespace forms
