// SPDX-License-Identifier: MIT

#pragma once

#include "events.h"
#include "form.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

struct TToolkit; // the backend's: the window system's library and what watches over it

// The application: the toolkit's start-up, its forms, the message loop and the report of an
// error that escapes an event handler.
class TApplication : public TObject {
public:
    // Starts the toolkit, which gets no command-line arguments: the program reads none. Without
    // a window system to talk to, it says so in one line on stderr and ends the process with
    // exit code 1. From the first moment on, a request to end the process (SIGTERM, SIGINT) ends
    // it with exit code 0: at once while it starts, through the message loop once that runs.
    // DesktopName is the name of the program's menu entry, where the desktop has such entries
    // (the Wayland app id); its windows are tied to the entry and show its icon, as installed,
    // else the program's own. The program's own icon comes from its resources, as the backend
    // finds them there.
    TApplication(int& Argc, char** Argv, std::string_view DesktopName = {});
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

    const std::string& Title() const { return ApplicationTitle; }

    // A modal error box: the error's text with its full stop, the title as caption, one OK button.
    void ShowException(const std::exception& Error);

private:
    std::unique_ptr<TToolkit> Toolkit;
    std::string ApplicationTitle;
    std::vector<std::unique_ptr<TForm>> Forms;
};

// The one application, while it exists.
extern TApplication* Application;

} // namespace forms
