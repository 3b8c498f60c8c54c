// SPDX-License-Identifier: MIT

#include "forms/application.h"

#include "toolkit.h"

namespace forms {

TApplication* Application = nullptr;

TApplication::TApplication(int& Argc, char** Argv, TDesktopIdentity Identity)
    : Toolkit(StartToolkit(Argc, Argv, Identity)) {
    Application = this;
}

// The forms go before the toolkit they live in.
TApplication::~TApplication() {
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
