// SPDX-License-Identifier: MIT

// message_box_probe CAPTION TEXT
//
// The system's error box with that caption and text, as Triangle's should look: the critical icon
// and one OK button. The Wine tests compare the two.
#include <windows.h>

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 3)
        return 2;
    MessageBoxW(nullptr, argv[2], argv[1], MB_OK | MB_ICONERROR);
    return 0;
}
