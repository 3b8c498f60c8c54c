// SPDX-License-Identifier: MIT

#include "Unit1.h"
#include "forms/application.h"

int main(int argc, char* argv[]) {
    forms::TApplication Application(argc, argv, TRIANGLE_APP_ID);
    Application.CreateForm(Form1);
    return Application.Run();
}
