// SPDX-License-Identifier: MIT

#include "application_title.h"

#include "forms/application_texts.h"

#include <QString>

namespace forms {

std::string TitleFromExecutable(std::string_view Path) {
    const std::string_view Stem = ExecutableStem(Path);
    const QString Name = QString::fromUtf8(Stem.data(), static_cast<qsizetype>(Stem.size()));
    // The first character takes two UTF-16 units if it lies beyond the first 65536.
    const qsizetype First = Name.isEmpty() ? 0 : Name.front().isHighSurrogate() ? 2 : 1;
    return (Name.first(First) + Name.sliced(First).toLower()).toStdString();
}

} // namespace forms
