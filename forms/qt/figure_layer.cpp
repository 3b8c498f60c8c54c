// SPDX-License-Identifier: MIT

#include "form_window.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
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
    if (PutsStraight()) {
        PutStraight(Rect);
        return;
    }
    // A line may cover no screen pixel's centre when shrunk: the pixels around it show it.
    if (Window.devicePixelRatioF() < 1)
        Rect.adjust(-1, -1, 1, 1);
    Occupied += Rect;
    Unshown += Rect;
    Window.repaint(Rect);
}

// At one window pixel a screen pixel, an X server takes the figure's own pixels as they are.
// Elsewhere the toolkit scales them, and a Wayland compositor takes only whole buffers.
bool TFigureLayer::PutsStraight() {
    return Window.devicePixelRatioF() == 1 && Rows.Fit(Window);
}

// Each run of the figure's pixels in a row goes out as it is, and leaves the image transparent
// again: the screen keeps what it showed around them, earlier figures and repainted areas alike.
void TFigureLayer::PutStraight(const QRect& Rect) {
    for (int Y = Rect.top(); Y <= Rect.bottom(); ++Y) {
        uint32_t* const Row = Scanline(Y);
        for (int X = Rect.left(); X <= Rect.right();) {
            if (Row[X] == 0) {
                ++X;
                continue;
            }
            const int First = X;
            while (X <= Rect.right() && Row[X] != 0)
                ++X;
            Rows.Put(First, Y, Row + First, X - First);
            std::fill(Row + First, Row + X, 0u);
        }
    }
    Rows.Flush();
}

void TFigureLayer::EraseWith(const QColor& Color) {
    Rows.EraseWith(Color.rgb());
    Rows.Fit(Window);
}

// Painting the whole window again would paint over the toolkit's copy with the same pixels, once
// any repaint still waiting there is made.
bool TFigureLayer::ClearStraight() {
    QBackingStore* const Copy = Window.backingStore();
    if (!PutsStraight() || !Copy)
        return false;
    QCoreApplication::sendPostedEvents(&Window, QEvent::UpdateRequest);
    Copy->flush(Window.rect(), Window.windowHandle());
    Rows.Flush();
    // Nothing is painted, so the pages that figures passed through are handed back here.
    Release();
    return true;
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
    // Asked now, so that no press waits for the window system's answer.
    PutsStraight();
}

// Only where figures were drawn. An image that holds none goes back to the system, to be
// supplied afresh, and with it the pages that figures put straight on the window passed through.
void TFigureLayer::Erase(const QRegion& Area) {
    const QRegion Erased = Area & Occupied;
    Occupied -= Area;
    if (Occupied.isEmpty()) {
        Release();
        return;
    }
    if (Erased.isEmpty())
        return;
    QPainter Memory(&Image);
    Memory.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& Rect : Erased)
        Memory.fillRect(Rect, Qt::transparent);
}

// An image that holds no figure: its pixels read as transparent again once handed back.
void TFigureLayer::Release() {
    if (madvise(Image.bits(), static_cast<size_t>(Image.sizeInBytes()), MADV_DONTNEED) != 0)
        Image.fill(Qt::transparent);
}

} // namespace forms
