// SPDX-License-Identifier: MIT

#include "out_of_memory.h"

#include "forms/application_texts.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <new>
#include <span>
#include <typeinfo>
#include <unistd.h>

namespace forms {

namespace {

// Made beforehand: nothing can be allocated for it when it is needed. A name longer than a file's
// may be cut short.
struct TMemoryLine {
    char Text[4 * NAME_MAX + 32];
    size_t Length = 0;
} MemoryLine;

// Where standard error really is, while the start holds it elsewhere.
int RealStandardError = -1;

std::terminate_handler Aborting = nullptr;

// A std::bad_alloc that nothing catches ends the program with the line, where it was thrown,
// before anything unwinds; anything else ends it as the runtime would have.
[[noreturn]] void Terminate() {
    const std::type_info* const Escaped = abi::__cxa_current_exception_type();
    if (Escaped &&
        (*Escaped == typeid(std::bad_alloc) || *Escaped == typeid(std::bad_array_new_length)))
        EndOutOfMemory();
    Aborting();
    std::abort();
}

// From before the program's first line on, named after the file it was started as until the start
// knows its name.
[[maybe_unused]] const bool MemoryLineReady = [] {
    std::string_view Path = program_invocation_name ? program_invocation_name : "";
    // Not on the stack, which may be small before the program's first line.
    static char Executable[PATH_MAX];
    if (Path.empty()) {
        const ssize_t Length = readlink("/proc/self/exe", Executable, sizeof Executable);
        Path = std::string_view(Executable, Length > 0 ? static_cast<size_t>(Length) : 0);
    }
    NameInMemoryLine(ExecutableStem(Path));
    Aborting = std::set_terminate(Terminate);
    return true;
}();

} // namespace

void NameInMemoryLine(std::string_view Name) {
    constexpr std::string_view Rest = ": not enough memory\n";
    const size_t Named =
        PrintableInto(Name, std::span(MemoryLine.Text).first(sizeof MemoryLine.Text - Rest.size()));
    Rest.copy(MemoryLine.Text + Named, Rest.size());
    MemoryLine.Length = Named + Rest.size();
}

void SendMemoryLineTo(int Descriptor) {
    RealStandardError = Descriptor;
}

void EndOutOfMemory() {
    // The first thread here speaks for all; any other waits for the exit.
    static std::atomic_flag Ending;
    if (Ending.test_and_set())
        for (;;)
            pause();
    // Until the start has gone well, standard error is held elsewhere.
    const int StandardError = RealStandardError >= 0 ? RealStandardError : STDERR_FILENO;
    [[maybe_unused]] const ssize_t Written =
        write(StandardError, MemoryLine.Text, MemoryLine.Length);
    std::_Exit(1);
}

} // namespace forms
