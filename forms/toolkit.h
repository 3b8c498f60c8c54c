// SPDX-License-Identifier: MIT

#pragma once

#include "forms/application.h"

#include <exception>
#include <memory>
#include <string>

namespace forms {

// What a backend starts beneath the application: the window system's library and what watches
// over it, the message loop and the error box. TApplication is written once over it.
class TToolkit {
public:
    virtual ~TToolkit() = default;

    // The application's title, from the program's file (or the page's).
    virtual const std::string& Title() const = 0;
    // Runs the message loop, MainForm shown, until it is closed; the process's exit code.
    virtual int Run(TForm& MainForm) = 0;
    // Whether the message loop runs on after Run and the program's entry have returned, as the
    // page's own event loop does once Run has handed it the form.
    virtual bool OutlivesEntry() const { return false; }
    // A modal error box, owned by MainForm where there is one yet: the error's text with its full
    // stop, the title as caption, one OK button.
    virtual void ShowException(const std::exception& Error, TForm* MainForm) = 0;
};

// The backend's toolkit, started as TApplication's constructor says.
std::unique_ptr<TToolkit> StartToolkit(int& Argc, char** Argv, TDesktopIdentity Identity);

} // namespace forms
