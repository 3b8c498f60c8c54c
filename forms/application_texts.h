#pragma once

#include <string>
#include <string_view>

namespace forms {

// The application's title from its executable's path: the file name cut at its first dot, every
// character after the first in lower case.
std::string TitleFromExecutable(std::string_view Path);

// An error's text as the error box shows it: a full stop is added when the last character sorts
// after '.'.
std::string ErrorBoxText(std::string_view Message);

// Text from outside the program as it may be written to a terminal: UTF-8 as it is, but every
// control character, every byte that is not part of a valid UTF-8 sequence and the backslash
// itself written as \xHH, so that nothing is taken for a terminal's escape sequence.
std::string Printable(std::string_view Text);

} // namespace forms
