// SPDX-License-Identifier: MIT

#include "icon_pictures.h"
#include "own_session.h"
#include "png_file.h"
#include "shared_desktop.h"
#include "triangle_test.h"
#include "wait.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

using namespace e2e;

namespace {

// The value of Key in the menu entry the build made.
std::string DesktopEntryValue(const std::string& Key) {
    std::ifstream Entry(TRIANGLE_DESKTOP_ENTRY);
    for (std::string Line; std::getline(Entry, Line);)
        if (Line.rfind(Key + "=", 0) == 0)
            return Line.substr(Key.size() + 1);
    return {};
}

// The window's icon is ours: a picture for each of our sizes, each the same as ours.
void ExpectOwnIcon(const std::vector<TArgbImage>& Shown) {
    const auto Own = OwnIcon();
    std::set<int32_t> OwnSizes, ShownSizes;
    for (const auto& [Size, Picture] : Own)
        OwnSizes.insert(Size);
    for (const TArgbImage& Picture : Shown) {
        ShownSizes.insert(Picture.Width);
        const auto Same = Own.find(Picture.Width);
        if (Same != Own.end()) {
            EXPECT_EQ(PictureDifference(Picture, Same->second), "");
        }
    }
    EXPECT_EQ(ShownSizes, OwnSizes) << "the sizes of the window's icon are not those of ours";
}

// A directory of the test's own that a program takes for all of its data directories, so that
// it finds no icon theme but the one the test puts there.
class TDataDirectory {
public:
    TDataDirectory() {
        std::string Template = std::filesystem::temp_directory_path() / "triangle-data-XXXXXX";
        if (mkdtemp(Template.data()) == nullptr)
            throw std::runtime_error("cannot create a data directory");
        Path = Template;
    }
    ~TDataDirectory() {
        std::error_code Ignored;
        std::filesystem::remove_all(Path, Ignored);
    }
    TDataDirectory(const TDataDirectory&) = delete;
    TDataDirectory& operator=(const TDataDirectory&) = delete;

    // The entries for a program's environment: the user's data directory and the system's.
    std::vector<std::string> Entries() const {
        return {"XDG_DATA_HOME=" + Path.string(), "XDG_DATA_DIRS=" + Path.string()};
    }

    // Puts the icon Name, one 48 x 48 picture of Colour, into the theme every desktop falls back
    // to (hicolor).
    void AddThemeIcon(const std::string& Name, forms::TColor Colour) const {
        AddIconFile(Name, Colour);
        std::ofstream(Theme() / "index.theme") << "[Icon Theme]\nName=Hicolor\n"
                                                  "Directories=48x48/apps\n\n"
                                                  "[48x48/apps]\nSize=48\nType=Fixed\n";
    }

    // Puts only the picture where that theme would hold it, with no theme there to name it.
    void AddIconFile(const std::string& Name, forms::TColor Colour) const {
        std::filesystem::create_directories(Theme() / "48x48" / "apps");
        WritePng(forms::TBitmap(48, 48, Colour), Theme() / "48x48" / "apps" / (Name + ".png"));
    }

private:
    std::filesystem::path Theme() const { return Path / "icons" / "hicolor"; }

    std::filesystem::path Path;
};

struct TDesktopCase {
    const char* Name;
    bool WithWindowManager;
};

const TDesktopCase DesktopCases[] = {{"WithAWindowManager", true},
                                     {"WithoutAWindowManager", false}};

// The program as it runs where it is not installed, on a desktop of the test's own with no icon
// theme that has its icon: its window as soon as it is on screen.
class WindowIdentity : protected TOwnSession, public testing::TestWithParam<TDesktopCase> {
protected:
    WindowIdentity() : TOwnSession(640, 480, GetParam().WithWindowManager) {}

    void SetUp() override {
        std::vector<std::string> Environment = Data.Entries();
        Environment.push_back(RuntimeDirectoryEntry());
        Program = std::make_unique<TProcess>(std::vector<std::string>{ProgramPath()},
                                             Server.DisplayName(), Environment);
        ASSERT_TRUE(WaitUntil([&] {
                        MainWindow = GetParam().WithWindowManager
                                         ? Desktop.MainWindow(Program->Id())
                                         : Desktop.UnframedWindow(Program->Id());
                        return MainWindow != None || !Program->Running();
                    }) &&
                    MainWindow != None)
            << "the program's window did not come up:\n"
            << Program->Stderr();
    }

    TDataDirectory Data;
    TXConnection Connection{Server.DisplayName()};
    TDesktop Desktop{Connection};
    std::unique_ptr<TProcess> Program;
    Window MainWindow = None;
};

} // namespace

TEST_P(WindowIdentity, ShowsItsOwnIcon) {
    ExpectOwnIcon(Desktop.Icon(MainWindow));
}

TEST_P(WindowIdentity, IsNamedAsItsMenuEntryAndByItsTitle) {
    const auto [Instance, Class] = Desktop.Class(MainWindow);
    EXPECT_EQ(Class, DesktopEntryValue("StartupWMClass"))
        << "WM_CLASS: " << Instance << ", " << Class;
    EXPECT_EQ(Desktop.Title(MainWindow), "Triangle");
    EXPECT_EQ(Desktop.IconName(MainWindow), "Triangle");
}

INSTANTIATE_TEST_SUITE_P(, WindowIdentity, testing::ValuesIn(DesktopCases), CaseName<TDesktopCase>);

namespace {

// Names to start the program under that hold no file name to name a window's class after.
struct TNamelessCase {
    const char* Name;
    const char* StartedAs;
};

const TNamelessCase NamelessCases[] = {
    {"Empty", ""}, {"ADirectory", "somewhere/"}, {"OnlyAnExtension", ".triangle"}};

class StartedUnderNoFileName : public TTriangleTest,
                               public testing::WithParamInterface<TNamelessCase> {
protected:
    StartedUnderNoFileName() {
        Command = {"bash", "-c", "exec -a \"$1\" \"$0\"", ProgramPath(), GetParam().StartedAs};
    }
};

} // namespace

TEST_P(StartedUnderNoFileName, IsStillNamedAsItsMenuEntry) {
    const auto [Instance, Class] = Desktop.Class(MainWindow);
    EXPECT_EQ(Class, DesktopEntryValue("StartupWMClass"))
        << "WM_CLASS: " << Instance << ", " << Class;
    EXPECT_FALSE(Instance.empty());
}

INSTANTIATE_TEST_SUITE_P(, StartedUnderNoFileName, testing::ValuesIn(NamelessCases),
                         CaseName<TNamelessCase>);

namespace {

// On the shared desktop, with an icon theme that has the menu entry's icon.
class ThemeIcon : protected TDataDirectory, public TTriangleTest {
protected:
    static constexpr forms::TColor Colour = 0x2080C0;

    ThemeIcon() : TTriangleTest(DisplayName(), Entries()) {
        AddThemeIcon(DesktopEntryValue("Icon"), Colour);
    }

    // The pictures of the theme's icon, and nothing else.
    static void ExpectThemeIcon(const std::vector<TArgbImage>& Shown) {
        ASSERT_FALSE(Shown.empty()) << "the window has no icon";
        for (const TArgbImage& Picture : Shown) {
            EXPECT_EQ(Picture.Width, 48);
            EXPECT_EQ(Picture.Height, 48);
            const uint32_t Opaque = 0xFF000000u | Colour;
            EXPECT_TRUE(std::all_of(Picture.Pixels.begin(), Picture.Pixels.end(),
                                    [&](uint32_t Pixel) { return Pixel == Opaque; }))
                << "a picture of the window's icon is not the theme's";
        }
    }
};

} // namespace

namespace {

// On the shared desktop, with no icon theme at all.
class OwnIconOnTheSharedDesktop : protected TDataDirectory, public TTriangleTest {
protected:
    OwnIconOnTheSharedDesktop() : TTriangleTest(DisplayName(), Entries()) {}
};

// On the shared desktop, with a picture of the menu entry's icon where the fallback theme would
// hold it, but no theme there.
class StrayIconFile : protected TDataDirectory, public TTriangleTest {
protected:
    StrayIconFile() : TTriangleTest(DisplayName(), Entries()) {
        AddIconFile(DesktopEntryValue("Icon"), 0x2080C0);
    }
};

} // namespace

TEST_F(ThemeIcon, IsShownBeforeTheBuiltInOne) {
    ExpectThemeIcon(Desktop.Icon(MainWindow));
}

// The box is a window of its own, which the desktop shows in its lists as the program's.
TEST_F(ThemeIcon, IsTheErrorBoxsToo) {
    const Window Box = OpenErrorBox();
    ASSERT_NE(Box, None);
    ExpectThemeIcon(Desktop.Icon(Box));
    EXPECT_TRUE(DismissErrorBox(Box));
}

TEST_F(OwnIconOnTheSharedDesktop, IsTheErrorBoxsToo) {
    const Window Box = OpenErrorBox();
    ASSERT_NE(Box, None);
    ExpectOwnIcon(Desktop.Icon(Box));
    EXPECT_TRUE(DismissErrorBox(Box));
}

TEST_F(StrayIconFile, LeavesTheBuiltInOne) {
    ExpectOwnIcon(Desktop.Icon(MainWindow));
}
