#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/screenshot-wine.png: the Windows program under Wine on Xvfb with a finished
# construction, pressed as scripts/screenshot.sh presses the Linux one.
#   scripts/screenshot-wine.sh      (after the Windows build: docs/windows.md)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

program=$root/build/windows/window/triangle.exe
[ -f "$program" ] || { echo "no $program: build the Windows program first" >&2; exit 1; }
cmake --build --preset release --target triangle_screenshot >/dev/null

# A prefix of its own, with Wine's own colours and no theme, whose colours would replace the
# system's, and windows that the window manager frames and maximises. Made once (seconds).
work=$root/build/windows/screenshot
export WINEPREFIX=$work/prefix
. cmake/toolchains/wine-environment.sh
mkdir -p "$work"
if [ ! -f "$work/settings.reg" ]; then
    (unset DISPLAY; wineboot && wineserver --wait) >/dev/null 2>&1
    printf '%s\r\n' REGEDIT4 '' \
        '[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\ThemeManager]' \
        '"ThemeActive"="0"' '' \
        '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"="Y"' '"Decorated"="Y"' \
        >"$work/settings.new"
    wine regedit /S "Z:${work//\//\\}\\settings.new" && wineserver --wait
    mv "$work/settings.new" "$work/settings.reg"
fi

# The button face the window must show before it is pressed, as RRGGBB, and the program, each a
# command the screenshot tool runs on its display.
face=$(wine reg query 'HKCU\Control Panel\Colors' /v ButtonFace | tr -d '\r' |
    awk '$1 == "ButtonFace" { printf "%02X%02X%02X\n", $3, $4, $5 }')
# The server goes, with whatever it started away from the screenshot's display.
wineserver --kill 2>/dev/null || true
[ -n "$face" ] || { echo "no button face in $WINEPREFIX" >&2; exit 1; }
printf '#!/bin/sh\necho %s\n' "$face" >"$work/button_face"
printf '#!/bin/sh\nexec wine "%s"\n' "$program" >"$work/triangle"
chmod +x "$work/button_face" "$work/triangle"

status=0
build/release/tests/e2e/triangle_screenshot "$work/triangle" "$work/button_face" \
    docs/screenshot-wine.png || status=$?
wineserver --kill 2>/dev/null || true
[ $status -eq 0 ] && echo "wrote docs/screenshot-wine.png"
exit $status
