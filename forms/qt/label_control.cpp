// SPDX-License-Identifier: MIT

#include "label_control.h"

#include "toolkit_colors.h"

#include <QLabel>

namespace forms {

TLabel LabelOf(QLabel& Control) {
    QPalette Palette = Control.palette();
    Palette.setColor(QPalette::WindowText, ToolkitColorOf(Control, "FontColor"));
    Control.setPalette(Palette);
    // The window decides which pixel was pressed, at any scale, and so whose press it is: the
    // toolkit's own choice of the control under the pointer rounds where the press is floored.
    Control.setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect Bounds = Control.geometry();
    return TLabel({Bounds.left(), Bounds.top(), Bounds.right() + 1, Bounds.bottom() + 1},
                  !Control.isHidden());
}

} // namespace forms
