// SPDX-License-Identifier: MIT

#include "desktop_identity.h"

#include "forms/each_picture.h"
#include "forms/x11/connection.h"
#include "forms/x11/icon.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <span>

namespace forms {

namespace {

// Whether an icon theme has the icon Name, found as the toolkit would find it, without the
// toolkit, which reads every theme's index first. Each theme falls back to hicolor, where a
// program installs its icon, scalable or at least 48 pixels wide, in one of the data directories.
bool ThemeHasIcon(const QString& Name) {
    QStringList Themes{QDir::homePath() + QStringLiteral("/.icons/hicolor/")};
    for (const QString& Data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        Themes.append(Data + QStringLiteral("/icons/hicolor/"));
    return std::any_of(Themes.begin(), Themes.end(), [&](const QString& Theme) {
        return QFileInfo::exists(Theme + QStringLiteral("scalable/apps/") + Name + ".svg") ||
               QFileInfo::exists(Theme + QStringLiteral("48x48/apps/") + Name + ".png");
    });
}

// The toolkit's icon of pictures in the layout of TDesktopIdentity's Icon.
QIcon ToolkitIcon(std::span<const uint32_t> Pictures) {
    QIcon Icon;
    ForEachPicture(Pictures, [&](int Width, int Height, std::span<const uint32_t> Pixels) {
        Icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(Pixels.data()),
                                                 Width, Height, QImage::Format_ARGB32)));
    });
    return Icon;
}

// The program's own icon, for the windows still to be shown, where it is ours to give (on X11,
// without an icon theme that has the program's).
std::span<const uint32_t> OwnIcon;

} // namespace

void ApplyDesktopIdentity(const TDesktopIdentity& Identity) {
    if (Identity.Name.empty())
        return;
    const QString Name =
        QString::fromUtf8(Identity.Name.data(), static_cast<qsizetype>(Identity.Name.size()));
    QGuiApplication::setDesktopFileName(Name);
    if (ThemeHasIcon(Name)) {
        // The program's own only if the theme's cannot be read after all, as the toolkit decides.
        const QIcon Theme = QIcon::fromTheme(Name);
        QApplication::setWindowIcon(Theme.isNull() || Theme.availableSizes().isEmpty()
                                        ? ToolkitIcon(Identity.Icon)
                                        : Theme);
    } else if (X11Connection())
        // The toolkit would decode its pictures again and convert them for each window.
        OwnIcon = Identity.Icon;
    else
        QApplication::setWindowIcon(ToolkitIcon(Identity.Icon));
}

void GiveOwnIcon(QWidget& Window) {
    if (OwnIcon.empty())
        return;
    SetX11Icon(static_cast<xcb_window_t>(Window.winId()), OwnIcon);
}

} // namespace forms
