// SPDX-License-Identifier: MIT

#include "Unit1.h"
#include "forms/application.h"
#include "program_icon.h"

int main(int argc, char* argv[]) {
    forms::TApplication Application(argc, argv, {.Name = TRIANGLE_APP_ID, .Icon = ProgramIcon});
    // Form1 is null until here; the form is asked for before Run takes over.
    Application.CreateForm(Form1);
    return Application.Run();
}
