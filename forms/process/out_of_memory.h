// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace forms {

// Ends the process with exit code 1 and one line on standard error: the program's name, and that
// memory ran out. It allocates nothing, the line being made beforehand, under the name of the file
// the program was started as until NameInMemoryLine names it. So ends, too, from before the
// program's first line on and on any thread, a std::bad_alloc that nothing catches, where the
// runtime would abort.
[[noreturn]] void EndOutOfMemory();

// The program's name, for that line from now on.
void NameInMemoryLine(std::string_view Name);

// Where that line goes while the start holds standard error elsewhere: Descriptor, the real
// standard error; -1, standard error again.
void SendMemoryLineTo(int Descriptor);

} // namespace forms
