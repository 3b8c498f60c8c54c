// SPDX-License-Identifier: MIT

#include "application_title.h"
#include "form_window.h"
#include "forms/application_texts.h"
#include "forms/toolkit.h"
#include "wide_text.h"

#include <windows.h>

namespace forms {

namespace {

// The program's own file, as the system started it.
std::wstring ModulePath() {
    std::wstring Path(32768, L'\0'); // the longest path the system has
    Path.resize(GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size())));
    return Path;
}

// What the system needs before a form's window is made: the class of the forms' windows. The
// forms' windows go before it.
class TWin32Toolkit final : public TToolkit {
public:
    const std::string& Title() const override { return ApplicationTitle; }

    int Run(TForm&) override {
        MSG Message;
        while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
            TranslateMessage(&Message);
            DispatchMessageW(&Message);
        }
        return static_cast<int>(Message.wParam);
    }

    // Owned by the main window, which the box disables while it is open: no press reaches a form.
    void ShowException(const std::exception& Error, TForm* MainForm) override {
        const HWND Owner = MainForm ? WindowOf(*MainForm).Handle() : nullptr;
        MessageBoxW(Owner, Utf16(ErrorBoxText(Error.what())).c_str(),
                    Utf16(ApplicationTitle).c_str(), MB_OK | MB_ICONERROR);
    }

private:
    TFormWindowClass FormWindows;
    std::string ApplicationTitle = TitleFromModulePath(ModulePath());
};

} // namespace

// The command line is the system's, and nothing reads it. The system ties windows to the program's
// file, whose first icon they show, not to a menu entry's name.
std::unique_ptr<TToolkit> StartToolkit(int&, char**, TDesktopIdentity) {
    return std::make_unique<TWin32Toolkit>();
}

} // namespace forms
