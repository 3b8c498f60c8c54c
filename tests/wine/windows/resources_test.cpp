// SPDX-License-Identifier: MIT

// The program's resources as Windows reads them from an executable that links them: the icon in
// each of its sizes, the project's version, and the manifest as the loader applies it. Its
// DPI setting shows nowhere under Wine, which reports every process as aware of each monitor's
// DPI, manifest or not.
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// The icon group's directory, as the resource compiler stores it: a header, then one entry per
// picture, packed to 16 bits.
#pragma pack(push, 2)
struct TIconDirectory {
    uint16_t Reserved;
    uint16_t Type;
    uint16_t Count;
};
struct TIconEntry {
    uint8_t Width; // 0 stands for 256
    uint8_t Height;
    uint8_t ColourCount;
    uint8_t Reserved;
    uint16_t Planes;
    uint16_t BitCount;
    uint32_t Size;
    uint16_t Id;
};
#pragma pack(pop)

// A resource of this executable, its bytes, or nothing.
std::vector<uint8_t> Resource(LPCWSTR Name, LPCWSTR Type) {
    const HRSRC Found = FindResourceW(nullptr, Name, Type);
    if (!Found)
        return {};
    const auto* const Bytes =
        static_cast<const uint8_t*>(LockResource(LoadResource(nullptr, Found)));
    return {Bytes, Bytes + SizeofResource(nullptr, Found)};
}

TEST(Resources, TheIconHasAPictureOfEachSizeAndEachDecodes) {
    const std::vector<uint8_t> Group = Resource(MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    ASSERT_GE(Group.size(), sizeof(TIconDirectory)) << "no icon group 1";
    TIconDirectory Directory;
    std::memcpy(&Directory, Group.data(), sizeof Directory);
    ASSERT_EQ(Group.size(), sizeof Directory + Directory.Count * sizeof(TIconEntry));

    std::vector<int> Sizes;
    for (uint16_t Index = 0; Index < Directory.Count; ++Index) {
        TIconEntry Entry;
        std::memcpy(&Entry, Group.data() + sizeof Directory + Index * sizeof Entry, sizeof Entry);
        const int Size = Entry.Width == 0 ? 256 : Entry.Width;
        EXPECT_EQ(Entry.Width, Entry.Height) << "picture " << Index << " is not square";
        EXPECT_EQ(Entry.BitCount, 32) << Size << " pixels: not in colour with transparency";
        Sizes.push_back(Size);

        std::vector<uint8_t> Picture = Resource(MAKEINTRESOURCEW(Entry.Id), RT_ICON);
        ASSERT_EQ(Picture.size(), Entry.Size) << Size << " pixels";
        const HICON Decoded =
            CreateIconFromResourceEx(Picture.data(), static_cast<DWORD>(Picture.size()), TRUE,
                                     0x00030000, Size, Size, LR_DEFAULTCOLOR);
        EXPECT_NE(Decoded, nullptr) << "the picture of " << Size << " pixels does not decode";
        if (Decoded) {
            ICONINFO Info{};
            ASSERT_TRUE(GetIconInfo(Decoded, &Info));
            BITMAP Colour{};
            GetObjectW(Info.hbmColor, sizeof Colour, &Colour);
            EXPECT_EQ(Colour.bmWidth, Size);
            DeleteObject(Info.hbmColor);
            DeleteObject(Info.hbmMask);
            DestroyIcon(Decoded);
        }
    }
    EXPECT_EQ(Sizes, std::vector<int>({TRIANGLE_ICON_SIZES}));
}

// A string of the version resource's US English table.
std::wstring VersionString(const std::vector<uint8_t>& Version, const wchar_t* Name) {
    void* Value = nullptr;
    UINT Length = 0;
    const std::wstring Path = std::wstring(L"\\StringFileInfo\\040904B0\\") + Name;
    if (!VerQueryValueW(Version.data(), Path.c_str(), &Value, &Length) || Length == 0)
        return {};
    return static_cast<const wchar_t*>(Value);
}

TEST(Resources, TheVersionIsTheProjects) {
    wchar_t Path[MAX_PATH];
    ASSERT_NE(GetModuleFileNameW(nullptr, Path, MAX_PATH), 0u);
    std::vector<uint8_t> Version(GetFileVersionInfoSizeW(Path, nullptr));
    ASSERT_FALSE(Version.empty()) << "no version resource";
    ASSERT_TRUE(GetFileVersionInfoW(Path, 0, static_cast<DWORD>(Version.size()), Version.data()));

    void* Fixed = nullptr;
    UINT Length = 0;
    ASSERT_TRUE(VerQueryValueW(Version.data(), L"\\", &Fixed, &Length));
    const auto* const Numbers = static_cast<const VS_FIXEDFILEINFO*>(Fixed);
    const DWORD High = MAKELONG(TRIANGLE_VERSION_MINOR, TRIANGLE_VERSION_MAJOR);
    const DWORD Low = MAKELONG(0, TRIANGLE_VERSION_PATCH);
    EXPECT_EQ(Numbers->dwFileVersionMS, High);
    EXPECT_EQ(Numbers->dwFileVersionLS, Low);
    EXPECT_EQ(Numbers->dwProductVersionMS, High);
    EXPECT_EQ(Numbers->dwProductVersionLS, Low);
    EXPECT_EQ(Numbers->dwFileType, static_cast<DWORD>(VFT_APP));

    EXPECT_EQ(VersionString(Version, L"ProductVersion"), TRIANGLE_VERSION);
    EXPECT_EQ(VersionString(Version, L"FileVersion"), TRIANGLE_VERSION);
    EXPECT_EQ(VersionString(Version, L"ProductName"), L"Triangle");
    EXPECT_EQ(VersionString(Version, L"OriginalFilename"), L"triangle.exe");
}

TEST(Resources, TheManifestGivesTheCommonControlsOfVersionSix) {
    // The loader takes them from the side-by-side store, where the manifest's dependency sends
    // it; without it, the old ones from the system folder.
    const HMODULE Controls = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(Controls, nullptr);
    wchar_t Path[MAX_PATH];
    ASSERT_NE(GetModuleFileNameW(Controls, Path, MAX_PATH), 0u);
    std::wstring Loaded = Path;
    CharLowerW(Loaded.data());
    EXPECT_NE(Loaded.find(L"\\winsxs\\"), std::wstring::npos) << Path;
    EXPECT_NE(Loaded.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6."),
              std::wstring::npos)
        << Path;
    FreeLibrary(Controls);
}

} // namespace
