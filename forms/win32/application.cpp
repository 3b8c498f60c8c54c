// SPDX-License-Identifier: MIT

#include "forms/application.h"

#include "application_title.h"
#include "form_window.h"
#include "forms/application_texts.h"
#include "wide_text.h"

#include <windows.h>

namespace forms {

TApplication* Application = nullptr;

// What the system needs before a form's window is made: the class of the forms' windows.
struct TToolkit {
    TFormWindowClass FormWindows;
};

namespace {

// The program's own file, as the system started it.
std::wstring ModulePath() {
    std::wstring Path(32768, L'\0'); // the longest path the system has
    Path.resize(GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size())));
    return Path;
}

} // namespace

// The command line is the system's, and nothing reads it. The system ties windows to the program's
// file, whose first icon they show, not to a menu entry's name.
TApplication::TApplication(int&, char**, TDesktopIdentity)
    : Toolkit(std::make_unique<TToolkit>()), ApplicationTitle(TitleFromModulePath(ModulePath())) {
    Application = this;
}

// The forms' windows go before their class.
TApplication::~TApplication() {
    Forms.clear();
    Application = nullptr;
}

int TApplication::Run() {
    Forms.front()->Show();
    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    return static_cast<int>(Message.wParam);
}

// Owned by the main window, which the box disables while it is open: no press reaches a form.
void TApplication::ShowException(const std::exception& Error) {
    const HWND Owner = Forms.empty() ? nullptr : WindowOf(*Forms.front()).Handle();
    MessageBoxW(Owner, Utf16(ErrorBoxText(Error.what())).c_str(), Utf16(ApplicationTitle).c_str(),
                MB_OK | MB_ICONERROR);
}

} // namespace forms
