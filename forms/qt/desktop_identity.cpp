// SPDX-License-Identifier: MIT

#include "desktop_identity.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

// The icon's resource is built into this library; without a call the linker would leave it out.
// Outside any namespace, as the resource's own functions are.
static void LoadBuiltInIcon() {
    Q_INIT_RESOURCE(desktop_icon);
}

namespace forms {

void ApplyDesktopIdentity() {
    const QString Name = QStringLiteral(FORMS_DESKTOP_FILE_NAME);
    QGuiApplication::setDesktopFileName(Name);
    LoadBuiltInIcon();
    QIcon BuiltIn;
    for (const QFileInfo& Size : QDir(QStringLiteral(":/icon")).entryInfoList(QDir::Files))
        BuiltIn.addFile(Size.filePath());
    QApplication::setWindowIcon(QIcon::fromTheme(Name, BuiltIn));
}

} // namespace forms
