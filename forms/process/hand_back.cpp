// SPDX-License-Identifier: MIT

#include "hand_back.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <pthread.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace forms {

namespace {

// The code pages that only this process maps, as the start ran them: most of them (reading the
// description, building the controls, the first frame) never run again, yet would stay counted as
// the process's own. Pages that other processes map too stay, costing nothing more, and the
// presses' path runs through them. Only code is let go: it is never written, so a page comes back
// from the system's cache exactly as it was, if it runs again; data pages may hold what the process
// wrote.
void* LetGoOfStartCode(void*) {
    const int PageMap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (PageMap < 0)
        return nullptr;
    const auto Page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // Each page's entry: whether it is in memory, and whether this process alone maps it.
    const auto OnlyOurs = [](uint64_t Entry) {
        constexpr uint64_t Present = uint64_t{1} << 63, Exclusive = uint64_t{1} << 56;
        return (Entry & (Present | Exclusive)) == (Present | Exclusive);
    };
    std::ifstream Maps("/proc/self/maps");
    std::vector<uint64_t> Entries;
    for (std::string Line; std::getline(Maps, Line);) {
        // begin-end access offset device inode path; no path for memory of no file.
        uintptr_t Begin = 0, End = 0;
        char Access[5] = {};
        int PathAt = 0;
        if (std::sscanf(Line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s %*s %*s %*s %n", &Begin, &End,
                        Access, &PathAt) != 3 ||
            std::strcmp(Access, "r-xp") != 0 || Line[static_cast<size_t>(PathAt)] != '/')
            continue;
        Entries.resize((End - Begin) / Page);
        const auto Bytes = static_cast<ssize_t>(Entries.size() * sizeof(uint64_t));
        if (pread(PageMap, Entries.data(), static_cast<size_t>(Bytes),
                  static_cast<off_t>(Begin / Page * sizeof(uint64_t))) != Bytes)
            continue;
        for (size_t First = 0; First < Entries.size();) {
            size_t Last = First;
            while (Last < Entries.size() && OnlyOurs(Entries[Last]))
                ++Last;
            if (Last > First)
                madvise(reinterpret_cast<void*>(Begin + First * Page), (Last - First) * Page,
                        MADV_DONTNEED);
            First = Last + 1;
        }
    }
    close(PageMap);
    return nullptr;
}

} // namespace

void HandBackPages(std::span<const uint32_t> Data) {
    const auto Page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t Begin = (reinterpret_cast<uintptr_t>(Data.data()) + Page - 1) / Page * Page;
    const uintptr_t End = reinterpret_cast<uintptr_t>(Data.data() + Data.size()) / Page * Page;
    if (Begin < End)
        madvise(reinterpret_cast<void*>(Begin), End - Begin, MADV_DONTNEED);
}

// The toolkit's icon of pictures in the layout of TDesktopIdentity's Icon. It keeps copies of its

void HandBackStartCode() {
    // Reading which pages are whose takes milliseconds, which a press must not wait for.
    pthread_attr_t Attributes;
    pthread_attr_init(&Attributes);
    pthread_attr_setstacksize(&Attributes, 256 * 1024);
    pthread_attr_setdetachstate(&Attributes, PTHREAD_CREATE_DETACHED);
    pthread_t Thread;
    // Without a thread the pages just stay.
    pthread_create(&Thread, &Attributes, &LetGoOfStartCode, nullptr);
    pthread_attr_destroy(&Attributes);
}

} // namespace forms
