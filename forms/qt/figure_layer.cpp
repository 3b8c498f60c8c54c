// SPDX-License-Identifier: MIT

#include "form_window.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <sys/mman.h>

namespace forms {

namespace {

struct TMapping {
    void* Address;
    size_t Length;
};

// An image whose pixels start transparent and whose memory the system supplies page by page, as
// figures are first drawn on it: a fresh anonymous mapping reads as zero and costs nothing until
// it is written. Null if it has no pixels or there is no memory for it; the toolkit makes no image,
// and so never hands the mapping back, for a size without pixels.
QImage FigureImage(const QSize& Size) {
    if (Size.isEmpty())
        return {};
    const auto Length =
        size_t{4} * static_cast<size_t>(Size.width()) * static_cast<size_t>(Size.height());
    void* const Address =
        mmap(nullptr, Length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (Address == MAP_FAILED)
        return {};
    return QImage(
        static_cast<uchar*>(Address), Size.width(), Size.height(), qsizetype{4} * Size.width(),
        QImage::Format_ARGB32_Premultiplied,
        [](void* Info) {
            const auto* Mapping = static_cast<TMapping*>(Info);
            munmap(Mapping->Address, Mapping->Length);
            delete Mapping;
        },
        new TMapping{Address, Length});
}

} // namespace

TFigureLayer::TFigureLayer(QWidget& AWindow) : Window(AWindow), Image(FigureImage({1, 1})) {}

uint32_t* TFigureLayer::Scanline(int32_t Y) {
    return reinterpret_cast<uint32_t*>(Image.scanLine(Y));
}

void TFigureLayer::Changed(const TRect& Area) {
    QRect Rect(Area.Left, Area.Top, Area.Right - Area.Left, Area.Bottom - Area.Top);
    // A line may cover no screen pixel's centre when shrunk: the pixels around it show it.
    if (Window.devicePixelRatioF() < 1)
        Rect.adjust(-1, -1, 1, 1);
    Occupied += Rect;
    Unshown += Rect;
    Window.repaint(Rect);
}

void TFigureLayer::Paint(QPainter& Screen, const QRegion& Area) {
    const QRegion Shown = Area & Unshown;
    Erase(Area - Unshown);
    Unshown -= Area;
    for (const QRect& Rect : Shown)
        Screen.drawImage(Rect.topLeft(), Image, Rect);
}

void TFigureLayer::Lose(const QRect& Area) {
    Unshown -= Area;
}

// Figures are drawn only as far as the screens reach, whatever size the window is given.
void TFigureLayer::Resize() {
    Image = FigureImage(Window.size().boundedTo(Window.screen()->virtualSize()));
    Occupied = {};
    Unshown = {};
}

// Only where figures were drawn; a whole image goes back to the system, to be supplied afresh.
void TFigureLayer::Erase(const QRegion& Area) {
    const QRegion Erased = Area & Occupied;
    Occupied -= Area;
    if (Erased.isEmpty())
        return;
    if (Occupied.isEmpty() &&
        madvise(Image.bits(), static_cast<size_t>(Image.sizeInBytes()), MADV_DONTNEED) == 0)
        return;
    QPainter Memory(&Image);
    Memory.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& Rect : Erased)
        Memory.fillRect(Rect, Qt::transparent);
}

} // namespace forms
