// SPDX-License-Identifier: MIT

#include "fake_display.h"
#include "shared_desktop.h"
#include "triangle_test.h"
#include "wait.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

using namespace e2e;

namespace {

// Ways to start the program that must still give a window that works.
struct TStartCase {
    const char* Name;
    std::vector<int> Closed;
    std::vector<std::string> Environment;
};

const TStartCase StartCases[] = {
    // Without a runtime directory the toolkit warns as it starts, on the descriptor that the
    // program's first file would otherwise have taken.
    {"StandardErrorClosed", {STDERR_FILENO}, {"XDG_RUNTIME_DIR"}},
    {"AllStandardDescriptorsClosed",
     {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO},
     {"XDG_RUNTIME_DIR"}},
};

class HostileStart : public TTriangleTest, public testing::WithParamInterface<TStartCase> {
protected:
    HostileStart() : TTriangleTest(DisplayName(), GetParam().Environment) {
        ClosedDescriptors = GetParam().Closed;
    }
};

} // namespace

TEST_P(HostileStart, TheWindowComesUpDrawsAndEndsOnSigterm) {
    Press({300, 200});
    ExpectShown(Blank().Dot({300, 200}), "after a press");
    Program->Signal(SIGTERM);
    ExpectEndsWithCodeZero(WaitLimit, "SIGTERM");
}

INSTANTIATE_TEST_SUITE_P(, HostileStart, testing::ValuesIn(StartCases), CaseName<TStartCase>);

namespace {

// A folder of this run's own, which the tests below name missing directories in; it goes as the
// tests end.
const std::filesystem::path& Scratch() {
    static const struct TScratch {
        TScratch() {
            std::string Template = std::filesystem::temp_directory_path() / "triangle-e2e-XXXXXX";
            if (!mkdtemp(Template.data()))
                throw std::runtime_error("mkdtemp failed");
            Folder = Template;
        }
        ~TScratch() {
            std::error_code Ignored;
            std::filesystem::remove_all(Folder, Ignored);
        }
        std::filesystem::path Folder;
    } Folder;
    return Folder.Folder;
}

// What the root folder holds, where no program of a user makes anything.
std::set<std::filesystem::path> RootEntries() {
    std::set<std::filesystem::path> Entries;
    for (const auto& Entry : std::filesystem::directory_iterator("/"))
        Entries.insert(Entry.path());
    return Entries;
}

// A variable naming a directory the toolkit would make where it is missing.
struct TDirectoryCase {
    const char* Name;
    const char* Variable;
    std::vector<std::string> Environment;
};

const TDirectoryCase DirectoryCases[] = {
    {"RuntimeDirectory", "XDG_RUNTIME_DIR", {}},
    {"TemporaryFolderWithoutARuntimeDirectory", "TMPDIR", {"XDG_RUNTIME_DIR"}},
};

class MissingDirectory : public TTriangleTest, public testing::WithParamInterface<TDirectoryCase> {
protected:
    MissingDirectory() : TTriangleTest(DisplayName(), WithMissing(GetParam())) {}

    const std::set<std::filesystem::path> RootBefore = RootEntries();

    static std::filesystem::path Missing() { return Scratch() / GetParam().Name; }
    static std::vector<std::string> WithMissing(const TDirectoryCase& Case) {
        std::vector<std::string> Environment = Case.Environment;
        Environment.push_back(std::string(Case.Variable) + "=" + Missing().string());
        return Environment;
    }
};

} // namespace

TEST_P(MissingDirectory, IsNotMadeAndTheWindowWorks) {
    Press({300, 200});
    ExpectShown(Blank().Dot({300, 200}), "after a press");
    EXPECT_FALSE(std::filesystem::exists(Missing())) << Missing() << " was made";
    for (const auto& Made : RootEntries())
        if (!RootBefore.contains(Made)) {
            ADD_FAILURE() << Made << " was made";
            std::error_code Ignored;
            std::filesystem::remove_all(Made, Ignored);
        }
    Program->Signal(SIGTERM);
    ExpectEndsWithCodeZero(WaitLimit, "SIGTERM");
}

INSTANTIATE_TEST_SUITE_P(, MissingDirectory, testing::ValuesIn(DirectoryCases),
                         CaseName<TDirectoryCase>);

namespace {

struct TSignalCase {
    const char* Name;
    int Signal;
};

const TSignalCase SignalCases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};

class EndWhileStarting : public testing::TestWithParam<TSignalCase> {};

} // namespace

// The program has connected to a display that never answers, so its start waits for ever: the
// request to end it must not.
TEST_P(EndWhileStarting, EndsWithCodeZeroWhileTheDisplayKeepsItWaiting) {
    TFakeDisplay Silent;
    TProcess Program({ProgramPath()}, Silent.DisplayName());
    ASSERT_TRUE(Silent.WaitForClient()) << "the program did not connect";
    Program.Signal(GetParam().Signal);
    const auto Ended = Program.WaitForExit(WaitLimit);
    ASSERT_TRUE(Ended) << "the program still runs";
    EXPECT_TRUE(WIFEXITED(*Ended) && WEXITSTATUS(*Ended) == 0) << DescribeStatus(*Ended);
}

INSTANTIATE_TEST_SUITE_P(, EndWhileStarting, testing::ValuesIn(SignalCases), CaseName<TSignalCase>);
