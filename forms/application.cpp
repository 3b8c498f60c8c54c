// SPDX-License-Identifier: MIT

#include "forms/application.h"

#include "toolkit.h"

#include <utility>

namespace forms {

TApplication* Application = nullptr;

TApplication::TApplication(int& Argc, char** Argv, TDesktopIdentity Identity)
    : Toolkit(StartToolkit(Argc, Argv, Identity)) {
    Application = this;
}

TApplication::TApplication(std::unique_ptr<TToolkit> Running,
                           std::vector<std::unique_ptr<TForm>> Shown)
    : Toolkit(std::move(Running)), Forms(std::move(Shown)) {
    Application = this;
}

// The forms go before the toolkit they live in. Where the message loop runs on after the entry
// has returned, so must they: they move, the forms where they are, to an application that lives as
// long as the loop, which nothing ends but the process's end.
TApplication::~TApplication() {
    if (Toolkit && Toolkit->OutlivesEntry()) {
        new TApplication(std::move(Toolkit), std::move(Forms));
        return;
    }
    Forms.clear();
    Application = nullptr;
}

const std::string& TApplication::Title() const {
    return Toolkit->Title();
}

int TApplication::Run() {
    TForm& MainForm = *Forms.front();
    MainForm.Show();
    return Toolkit->Run(MainForm);
}

void TApplication::ShowException(const std::exception& Error) {
    Toolkit->ShowException(Error, Forms.empty() ? nullptr : Forms.front().get());
}

} // namespace forms
