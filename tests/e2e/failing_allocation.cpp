// SPDX-License-Identifier: MIT

// Preloaded into the program: makes one of its heap allocations fail, as a system out of memory
// would, and says whose allocation it was. Set in the program's environment:
//   TRIANGLE_FAIL_AT=N              the Nth allocation counted fails (none without it)
//   TRIANGLE_FAIL_AFTER_PRESSES=P   counting starts once the program has received its Pth mouse
//                                   press from the X server
//   TRIANGLE_FAIL_WITHIN=NAME       only allocations made while a function of the executable
//                                   whose symbol holds NAME (as mangled) is on the stack count
//   TRIANGLE_FAIL_OURS=1            only our code's own allocations count
//   TRIANGLE_FAIL_REPORT=PATH       appended to: a line at each press and at the end with the
//                                   counts so far, and the failing allocation with its stack
// An allocation is our code's if the first frame outside the C and C++ runtimes and this library
// lies in the executable; else it is the libraries'.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <iterator>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(size_t Size);
void* __libc_calloc(size_t Count, size_t Size);
void* __libc_realloc(void* Block, size_t Size);
void* __libc_memalign(size_t Alignment, size_t Size);
}

namespace {

struct TRange {
    uintptr_t Begin = 0, End = 0;
    bool Holds(const void* Address) const {
        const auto At = reinterpret_cast<uintptr_t>(Address);
        return At >= Begin && At < End;
    }
};

// Deep enough for an allocation in the error box's own message loop.
constexpr int MostFrames = 256;

long FailAt = 0;
long FirstPress = 0;
int Report = -1;
// Every allocation passes until the settings are read.
bool Ready = false;

TRange Executable;
uintptr_t ExecutableBase = 0; // what its symbols' values are relative to
TRange Runtimes[8];
int RuntimeCount = 0;
TRange Within[64]; // the first functions that TRIANGLE_FAIL_WITHIN names
int WithinCount = 0;
bool Filtered = false;
bool OursOnly = false;

// The X library's readers of events, which the toolkit links.
using TReader = void*(void*);
TReader* WaitForEvent = nullptr;
TReader* PollForEvent = nullptr;
TReader* PollForQueuedEvent = nullptr;

std::atomic<long> Allocations{0}, Counted{0}, Presses{0};

// Set on a thread while this library is at work there: what it allocates meanwhile (the unwinder
// loading its own library, say) passes uncounted.
thread_local bool Busy __attribute__((tls_model("initial-exec"))) = false;

void Write(const char* Text) {
    [[maybe_unused]] const ssize_t Written = write(Report, Text, std::strlen(Text));
}

void WriteNumber(long Number) {
    char Digits[24];
    char* At = Digits + sizeof Digits;
    *--At = '\0';
    do
        *--At = static_cast<char>('0' + Number % 10);
    while ((Number /= 10) > 0);
    Write(At);
}

// "<What> at allocation A, counted C" and a new line.
void WriteCounts(const char* What) {
    Write(What);
    Write(" at allocation ");
    WriteNumber(Allocations.load());
    Write(", counted ");
    WriteNumber(Counted.load());
    Write("\n");
}

bool InRuntime(const void* Address) {
    for (int Index = 0; Index < RuntimeCount; ++Index)
        if (Runtimes[Index].Holds(Address))
            return true;
    return false;
}

bool AnyWithin(void* const* Frames, int Depth) {
    for (int Frame = 0; Frame < Depth; ++Frame)
        for (int Index = 0; Index < WithinCount; ++Index)
            if (Within[Index].Holds(Frames[Frame]))
                return true;
    return false;
}

bool Ours(void* const* Frames, int Depth) {
    int First = 0;
    while (First < Depth && InRuntime(Frames[First]))
        ++First;
    return First < Depth && Executable.Holds(Frames[First]);
}

void ReportFailure(long Index, void* const* Frames, int Depth) {
    Write("failed allocation ");
    WriteNumber(Index);
    Write(" of those counted, allocation ");
    WriteNumber(Allocations.load());
    Write(Ours(Frames, Depth) ? ", by our code\n" : ", by a library\n");
    backtrace_symbols_fd(Frames, Depth, Report);
    Write("end of stack\n");
}

// Whether the allocation being made is the one to fail.
bool ToFail() {
    if (!Ready || Busy)
        return false;
    Allocations.fetch_add(1);
    if (Presses.load() < FirstPress)
        return false;
    Busy = true;
    void* Frames[MostFrames];
    // Each allocation's stack only where it decides what counts: it takes time.
    int Depth = Filtered || OursOnly ? backtrace(Frames, MostFrames) : 0;
    bool Fails = false;
    if ((!Filtered || AnyWithin(Frames, Depth)) && (!OursOnly || Ours(Frames, Depth))) {
        const long Index = Counted.fetch_add(1) + 1;
        Fails = Index == FailAt;
        if (Fails) {
            if (Depth == 0)
                Depth = backtrace(Frames, MostFrames);
            ReportFailure(Index, Frames, Depth);
        }
    }
    Busy = false;
    return Fails;
}

void* Refused() {
    errno = ENOMEM;
    return nullptr;
}

long Setting(const char* Name) {
    const char* const Value = std::getenv(Name);
    return Value ? std::strtol(Value, nullptr, 10) : 0;
}

int FindRanges(dl_phdr_info* Info, size_t, void*) {
    TRange Range{UINTPTR_MAX, 0};
    for (int Index = 0; Index < Info->dlpi_phnum; ++Index) {
        const ElfW(Phdr)& Segment = Info->dlpi_phdr[Index];
        if (Segment.p_type != PT_LOAD)
            continue;
        const uintptr_t Begin = Info->dlpi_addr + Segment.p_vaddr;
        Range.Begin = Begin < Range.Begin ? Begin : Range.Begin;
        Range.End = Begin + Segment.p_memsz > Range.End ? Begin + Segment.p_memsz : Range.End;
    }
    const char* const Name = Info->dlpi_name;
    if (Executable.End == 0 && Name[0] == '\0') {
        Executable = Range;
        ExecutableBase = Info->dlpi_addr;
        return 0;
    }
    const char* const Slash = std::strrchr(Name, '/');
    const char* const File = Slash ? Slash + 1 : Name;
    bool Runtime = Range.Holds(reinterpret_cast<const void*>(&FindRanges));
    for (const char* Library : {"libc.so", "libstdc++.so", "libgcc_s.so", "ld-linux"})
        Runtime = Runtime || std::strncmp(File, Library, std::strlen(Library)) == 0;
    if (Runtime && RuntimeCount < static_cast<int>(std::size(Runtimes)))
        Runtimes[RuntimeCount++] = Range;
    return 0;
}

// The functions of the executable whose symbols hold Piece, from its symbol table.
void FindWithin(const char* Piece) {
    const int File = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    struct stat Status {};
    if (File < 0 || fstat(File, &Status) != 0)
        std::_Exit(125);
    const auto Size = static_cast<size_t>(Status.st_size);
    void* const Mapped = mmap(nullptr, Size, PROT_READ, MAP_PRIVATE, File, 0);
    close(File);
    if (Mapped == MAP_FAILED)
        std::_Exit(125);
    const auto* const Bytes = static_cast<const char*>(Mapped);
    const auto& Header = *reinterpret_cast<const ElfW(Ehdr)*>(Bytes);
    const auto* const Sections = reinterpret_cast<const ElfW(Shdr)*>(Bytes + Header.e_shoff);
    const uintptr_t Base = ExecutableBase;
    for (int Index = 0; Index < Header.e_shnum; ++Index) {
        const ElfW(Shdr)& Table = Sections[Index];
        if (Table.sh_type != SHT_SYMTAB)
            continue;
        const char* const Names = Bytes + Sections[Table.sh_link].sh_offset;
        const auto* const Symbols = reinterpret_cast<const ElfW(Sym)*>(Bytes + Table.sh_offset);
        for (size_t Symbol = 0; Symbol < Table.sh_size / sizeof(ElfW(Sym)); ++Symbol) {
            const ElfW(Sym)& Entry = Symbols[Symbol];
            if ((Entry.st_info & 0xF) != STT_FUNC || Entry.st_size == 0 ||
                !std::strstr(Names + Entry.st_name, Piece) ||
                WithinCount == static_cast<int>(std::size(Within)))
                continue;
            Within[WithinCount++] = {Base + Entry.st_value, Base + Entry.st_value + Entry.st_size};
        }
    }
    munmap(Mapped, Size);
}

__attribute__((constructor)) void Load() {
    Busy = true;
    FailAt = Setting("TRIANGLE_FAIL_AT");
    FirstPress = Setting("TRIANGLE_FAIL_AFTER_PRESSES");
    OursOnly = Setting("TRIANGLE_FAIL_OURS") != 0;
    if (const char* const Path = std::getenv("TRIANGLE_FAIL_REPORT"))
        Report = open(Path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    dl_iterate_phdr(FindRanges, nullptr);
    if (const char* const Piece = std::getenv("TRIANGLE_FAIL_WITHIN")) {
        FindWithin(Piece);
        Filtered = true;
    }
    WaitForEvent = reinterpret_cast<TReader*>(dlsym(RTLD_NEXT, "xcb_wait_for_event"));
    PollForEvent = reinterpret_cast<TReader*>(dlsym(RTLD_NEXT, "xcb_poll_for_event"));
    PollForQueuedEvent = reinterpret_cast<TReader*>(dlsym(RTLD_NEXT, "xcb_poll_for_queued_event"));
    // The unwinder loads its library on its first use, which allocates.
    void* Frame[1];
    backtrace(Frame, 1);
    Busy = false;
    Ready = true;
}

__attribute__((destructor)) void Unload() {
    WriteCounts("end");
}

// A mouse press from the X server, to the toolkit's reader of events: a core ButtonPress, or
// XInput 2's XI_ButtonPress in a GenericEvent. XInput 2 reports a press for the device that made
// it and again for the master pointer it moved; only the master's counts, whose device is not the
// source.
void* Seen(void* Event) {
    const auto* const Bytes = static_cast<const uint8_t*>(Event);
    if (!Bytes)
        return Event;
    const auto Field = [Bytes](size_t Offset) {
        uint16_t Value = 0;
        std::memcpy(&Value, Bytes + Offset, sizeof Value);
        return Value;
    };
    constexpr uint8_t ButtonPress = 4, GenericEvent = 35;
    constexpr uint16_t XIButtonPress = 4;
    const uint8_t Type = Bytes[0] & 0x7F;
    // The event type, the device and, past the full sequence number that the X library puts at
    // the 33rd byte of a long event, the source.
    if (Type == ButtonPress ||
        (Type == GenericEvent && Field(8) == XIButtonPress && Field(10) != Field(56))) {
        const bool Was = Busy;
        Busy = true;
        Presses.fetch_add(1);
        WriteCounts("press");
        Busy = Was;
    }
    return Event;
}

} // namespace

extern "C" {

void* malloc(size_t Size) {
    return ToFail() ? Refused() : __libc_malloc(Size);
}

void* calloc(size_t Count, size_t Size) {
    return ToFail() ? Refused() : __libc_calloc(Count, Size);
}

void* realloc(void* Block, size_t Size) {
    // A size of zero frees the block.
    if ((Block == nullptr || Size != 0) && ToFail())
        return Refused();
    return __libc_realloc(Block, Size);
}

void* memalign(size_t Alignment, size_t Size) {
    return ToFail() ? Refused() : __libc_memalign(Alignment, Size);
}

void* aligned_alloc(size_t Alignment, size_t Size) {
    return memalign(Alignment, Size);
}

int posix_memalign(void** Block, size_t Alignment, size_t Size) {
    if (Alignment % sizeof(void*) != 0 || (Alignment & (Alignment - 1)) != 0)
        return EINVAL;
    void* const Made = memalign(Alignment, Size);
    if (!Made)
        return ENOMEM;
    *Block = Made;
    return 0;
}

// The toolkit's reader of X events, on its own thread.
void* xcb_wait_for_event(void* Connection) {
    return Seen(WaitForEvent(Connection));
}

void* xcb_poll_for_event(void* Connection) {
    return Seen(PollForEvent(Connection));
}

void* xcb_poll_for_queued_event(void* Connection) {
    return Seen(PollForQueuedEvent(Connection));
}

} // extern "C"
