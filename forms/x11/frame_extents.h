// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace forms {

// The frame the window manager puts around a top-level window, as it says it now is. The toolkit's
// own idea of it lags behind when the frame changes, as it does between maximised and normal.
// Nothing where the window system does not tell, or names a frame no screen could hold.
std::optional<QMargins> FrameExtents(const QWidget& Window);

} // namespace forms
