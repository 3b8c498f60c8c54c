// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace forms {

// The file name of an executable's path, cut at its first dot: what the application's title is
// made from.
std::string_view ExecutableStem(std::string_view Path);

// An error's text as the error box shows it: a full stop is added when the last character sorts
// after '.'.
std::string ErrorBoxText(std::string_view Message);

// Text from outside the program as it may be written to a terminal: UTF-8 as it is, but every
// control character, every byte that is not part of a valid UTF-8 sequence and the backslash
// itself written as \xHH, so that nothing is taken for a terminal's escape sequence.
std::string Printable(std::string_view Text);

// Printable's text written into Buffer without allocating, as much of it as Buffer holds, leaving
// off whatever character or escape would not fit whole; its length.
size_t PrintableInto(std::string_view Text, std::span<char> Buffer);

// A line the program writes on standard error about itself: its name, a colon and Text, all of
// it Printable, and the newline that ends it. Every such line is made here, so that none reaches
// a terminal unescaped, but for one that nothing may be allocated for: that one is made
// beforehand, through PrintableInto.
std::string ProgramLine(std::string_view ProgramName, std::string_view Text);

} // namespace forms
