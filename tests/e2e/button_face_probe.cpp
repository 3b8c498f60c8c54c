// SPDX-License-Identifier: MIT

// Prints the desktop's button-face colour as Qt's widgets see it on this display, as RRGGBB: the
// colour the program's window must show as its background.
#include <QApplication>
#include <QPalette>
#include <cstdio>

int main(int argc, char* argv[]) {
    const QApplication Application(argc, argv);
    std::printf("%06X\n", QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFFu);
    return 0;
}
