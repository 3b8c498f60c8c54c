// SPDX-License-Identifier: MIT

// Replays fuzzing inputs, seeds and past findings alike, as an ordinary test.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

int main(int argc, char** argv) {
    size_t Replayed = 0;
    for (int Index = 1; Index < argc; ++Index)
        for (const auto& Entry : std::filesystem::directory_iterator(argv[Index])) {
            std::ifstream File(Entry.path(), std::ios::binary);
            // The empty braces make the end-of-stream iterator, so the whole file is read, an
            // empty one giving zero bytes.
            const std::vector<uint8_t> Data((std::istreambuf_iterator<char>(File)), {});
            LLVMFuzzerTestOneInput(Data.data(), Data.size());
            ++Replayed;
        }
    std::printf("replayed %zu inputs\n", Replayed);
    // Fails if nothing was replayed, so that an empty directory, or a run without arguments, does
    // not pass as a test.
    return Replayed > 0 ? 0 : 1;
}
