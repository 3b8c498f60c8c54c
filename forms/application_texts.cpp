// SPDX-License-Identifier: MIT

#include "application_texts.h"

namespace forms {

std::string TitleFromExecutable(std::string_view Path) {
    const size_t Slash = Path.find_last_of('/');
    std::string_view Name = Slash == std::string_view::npos ? Path : Path.substr(Slash + 1);
    Name = Name.substr(0, Name.find('.'));
    std::string Title(Name);
    for (size_t Index = 1; Index < Title.size(); ++Index)
        if (Title[Index] >= 'A' && Title[Index] <= 'Z')
            Title[Index] = static_cast<char>(Title[Index] - 'A' + 'a');
    return Title;
}

std::string ErrorBoxText(std::string_view Message) {
    std::string Text(Message);
    if (!Text.empty() && static_cast<unsigned char>(Text.back()) > '.')
        Text += '.';
    return Text;
}

} // namespace forms
