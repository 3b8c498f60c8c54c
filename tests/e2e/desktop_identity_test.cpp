// SPDX-License-Identifier: MIT

#include "own_session.h"
#include "png_file.h"
#include "shared_desktop.h"
#include "triangle_test.h"
#include "wait.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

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

// Our icon's pictures, triangle-SIZE.png, by size.
std::map<int32_t, TArgbImage> OwnIcon() {
    const std::regex Name("triangle-([0-9]+)\\.png");
    std::map<int32_t, TArgbImage> Pictures;
    for (const auto& File : std::filesystem::directory_iterator(TRIANGLE_ICON_DIRECTORY)) {
        std::smatch Size;
        const std::string FileName = File.path().filename().string();
        if (std::regex_match(FileName, Size, Name))
            Pictures.emplace(std::stoi(Size[1]), ReadPng(File.path().string()));
    }
    return Pictures;
}

uint32_t Premultiplied(uint32_t Argb) {
    const uint32_t Alpha = Argb >> 24;
    uint32_t Result = Argb & 0xFF000000u;
    for (const int Shift : {16, 8, 0})
        Result |= (((Argb >> Shift & 0xFFu) * Alpha + 127) / 255) << Shift;
    return Result;
}

// The toolkit keeps pictures premultiplied by their alpha and rounds there its own way: pixels
// are the same if they are within one of each other there.
bool SamePixel(uint32_t Shown, uint32_t Own) {
    const uint32_t A = Premultiplied(Shown), B = Premultiplied(Own);
    for (const int Shift : {24, 16, 8, 0}) {
        const int Difference =
            static_cast<int>(A >> Shift & 0xFFu) - static_cast<int>(B >> Shift & 0xFFu);
        if (Difference < -1 || Difference > 1)
            return false;
    }
    return true;
}

// Where Shown differs from Own: empty if nowhere, else the first pixel that differs.
std::string PictureDifference(const TArgbImage& Shown, const TArgbImage& Own) {
    std::ostringstream Text;
    if (Shown.Width != Own.Width || Shown.Height != Own.Height) {
        Text << Shown.Width << " x " << Shown.Height << " where ours is " << Own.Width << " x "
             << Own.Height;
        return Text.str();
    }
    for (size_t At = 0; At < Own.Pixels.size(); ++At)
        if (!SamePixel(Shown.Pixels[At], Own.Pixels[At])) {
            Text << "the " << Own.Width << " x " << Own.Height << " picture at ("
                 << At % static_cast<size_t>(Own.Width) << ", "
                 << At / static_cast<size_t>(Own.Width) << ") is " << std::hex << Shown.Pixels[At]
                 << " where ours is " << Own.Pixels[At];
            return Text.str();
        }
    return {};
}

// The window's icon is ours: a picture for each of our sizes, each the same as ours.
void ExpectOwnIcon(const std::vector<TArgbImage>& Shown) {
    const auto Own = OwnIcon();
    ASSERT_FALSE(Own.empty()) << "no pictures of our icon in " << TRIANGLE_ICON_DIRECTORY;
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
        const auto Theme = Path / "icons" / "hicolor";
        std::filesystem::create_directories(Theme / "48x48" / "apps");
        std::ofstream(Theme / "index.theme") << "[Icon Theme]\nName=Hicolor\n"
                                                "Directories=48x48/apps\n\n"
                                                "[48x48/apps]\nSize=48\nType=Fixed\n";
        WritePng(forms::TBitmap(48, 48, Colour), Theme / "48x48" / "apps" / (Name + ".png"));
    }

private:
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

// On the shared desktop, with an icon theme that has the menu entry's icon.
class ThemeIcon : protected TDataDirectory, public TTriangleTest {
protected:
    static constexpr forms::TColor Colour = 0x2080C0;

    ThemeIcon() : TTriangleTest(DisplayName(), Entries()) {
        AddThemeIcon(DesktopEntryValue("Icon"), Colour);
    }
};

} // namespace

TEST_F(ThemeIcon, IsShownBeforeTheBuiltInOne) {
    const auto Shown = Desktop.Icon(MainWindow);
    ASSERT_FALSE(Shown.empty()) << "the window has no icon";
    for (const TArgbImage& Picture : Shown) {
        EXPECT_EQ(Picture.Width, 48);
        EXPECT_EQ(Picture.Height, 48);
        const uint32_t Opaque = 0xFF000000u | Colour;
        EXPECT_TRUE(std::all_of(Picture.Pixels.begin(), Picture.Pixels.end(), [&](uint32_t Pixel) {
            return Pixel == Opaque;
        })) << "a picture of the window's icon is not the theme's";
    }
}
