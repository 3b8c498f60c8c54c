// SPDX-License-Identifier: MIT

#pragma once

#include "events.h"
#include "form.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class TToolkit; // the backend's (toolkit.h)

// What ties a program's windows to its menu entry, where the desktop has such entries.
struct TDesktopIdentity {
    // The entry's name (the Wayland app id); none, no tie.
    std::string_view Name;
    // The program's own icon, for the window systems that take its pictures from the program:
    // each picture its width, its height, then its pixels row by row as 0xAARRGGBB, alpha not
    // premultiplied (the layout of X11's _NET_WM_ICON). Constant data of the program's file, never
    // written, whose pages a backend gives back to the system between reads. Where a backend takes
    // the icon from the executable's resources instead, it is not read.
    std::span<const uint32_t> Icon;
};

// The application: the toolkit's start-up, its forms, the message loop and the report of an
// error that escapes an event handler.
class TApplication : public TObject {
public:
    // Starts the toolkit, which gets no command-line arguments: the program reads none. Without
    // a window system to talk to, it says so in one line on stderr and ends the process with
    // exit code 1. From the first moment on, a request to end the process (SIGTERM, SIGINT) ends
    // it with exit code 0: at once while it starts, through the message loop once that runs.
    // The program's windows are tied to its menu entry, Identity's, and show the entry's icon as
    // installed, else the program's own.
    TApplication(int& Argc, char** Argv, TDesktopIdentity Identity = {});
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Builds a form; the first one is the main form. Reference is set before the form's OnCreate.
    template <class TFormClass> void CreateForm(TFormClass*& Reference) {
        auto Form = std::make_unique<TFormClass>();
        Reference = Form.get();
        Forms.push_back(std::move(Form));
        Forms.back()->DoCreate();
    }

    // Shows the main form and runs the message loop until it is closed; the process's exit code.
    int Run();

    const std::string& Title() const;

    // A modal error box: the error's text with its full stop, the title as caption, one OK button.
    void ShowException(const std::exception& Error);

private:
    TApplication(std::unique_ptr<TToolkit> Running, std::vector<std::unique_ptr<TForm>> Shown);

    std::unique_ptr<TToolkit> Toolkit;
    std::vector<std::unique_ptr<TForm>> Forms;
};

// The one application, while it exists.
extern TApplication* Application;

} // namespace forms
