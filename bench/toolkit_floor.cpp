// SPDX-License-Identifier: MIT

// The toolkit floor: the least a Qt Widgets program does to show Triangle's window and answer its
// presses. One plain widget of the given bounds and background, shown as the toolkit shows any
// window; each press draws a dot of Triangle's size there and every fourth clears the window, as
// the Xlib floor does.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <vector>

namespace {

class TFloorWindow final : public QWidget {
protected:
    void mousePressEvent(QMouseEvent* Event) override {
        if (++Presses % 4 == 0) {
            Dots.clear();
            update();
            return;
        }
        const QPoint At = Event->position().toPoint();
        Dots.push_back(At);
        update(At.x() - 3, At.y() - 3, 6, 6);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Qt::black);
        for (const QPoint& Dot : Dots)
            Painter.drawEllipse(Dot.x() - 3, Dot.y() - 3, 6, 6);
    }

private:
    unsigned Presses = 0;
    std::vector<QPoint> Dots;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    const QStringList Arguments = QApplication::arguments();
    if (Arguments.size() != 6) {
        std::fprintf(stderr, "usage: %s LEFT TOP WIDTH HEIGHT RRGGBB\n", argv[0]);
        return 2;
    }
    TFloorWindow Window;
    QPalette Colours = Window.palette();
    Colours.setColor(QPalette::Window, QColor::fromRgb(Arguments[5].toUInt(nullptr, 16)));
    Window.setPalette(Colours);
    Window.setGeometry(Arguments[1].toInt(), Arguments[2].toInt(), Arguments[3].toInt(),
                       Arguments[4].toInt());
    Window.show();
    return QApplication::exec();
}
