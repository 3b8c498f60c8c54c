#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows packages of a build: the zip holds the program, its README for Windows users, which
# names the installer, and its licence, both plain text with CRLF line ends; the installer, run
# silently under Wine in the prefix of the end-to-end tests, puts them in Program Files with a
# Start-menu entry for the program and lists it among the installed programs; its uninstaller, run
# silently too, takes all of it away again.
#   tests/wine/windows/installer_test.sh BUILD    (the Windows build, whose package target made both)
set -euo pipefail
source_dir=$(realpath "$(dirname "$0")/../../..")
build=$(realpath "${1:?usage: $0 BUILD}")
installers=("$build"/package/triangle-*-windows-x64.exe)
fail() { echo "installer test: $*" >&2; exit 1; }
# Whether FILE holds the text of the file TEXT, every line of it ended with CRLF.
is_crlf_copy() {
    [ -s "$1" ] && [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ] &&
        ! grep -qv $'\r$' "$1" &&
        tr -d '\r' <"$1" | cmp -s - "$2"
}
installer=${installers[0]}
if [ ${#installers[@]} -ne 1 ] || [ ! -f "$installer" ] || [ ! -f "${installer%.exe}.zip" ]; then
    fail "no single installer and zip in $build/package"
fi
package=$(basename "${installer%.exe}")

listed=$(unzip -Z1 "${installer%.exe}.zip" | sed 's|^[^/]*/||' | sort | tr '\n' ' ')
[ "$listed" = "LICENSE.txt README.txt triangle.exe " ] || fail "the zip holds $listed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The README's text: packaging/windows/README.txt with the installer's file name filled in.
readme=$work/README.txt
sed "s/@CPACK_PACKAGE_FILE_NAME@/$package/g" "$source_dir/packaging/windows/README.txt" >"$readme"
grep -qF "run $package.exe." "$readme" || fail "README.txt does not name the installer $package.exe"
for name in README.txt LICENSE.txt; do
    unzip -p "${installer%.exe}.zip" "*/$name" >"$work/zipped-$name"
done
is_crlf_copy "$work/zipped-README.txt" "$readme" || fail "the zip holds another README.txt"
is_crlf_copy "$work/zipped-LICENSE.txt" "$source_dir/LICENSE" ||
    fail "the zip holds another licence"

. "$source_dir/cmake/toolchains/wine-environment.sh"
export WINEPREFIX=$build/wine-e2e
# Nothing to show: a silent installer opens no window.
unset DISPLAY
program_dir="$WINEPREFIX/drive_c/Program Files/Triangle"
menu_dir="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Triangle"
listing='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Triangle'
record='HKLM\Software\The Triangle developers'

# Runs a Windows program and waits until it and all it started have ended: the uninstaller runs
# on from a copy of itself, and the server goes last.
run() {
    wine "$@" </dev/null
    wineserver --wait
}
# Whether the registry has the key.
has_key() { wine reg query "$1" >/dev/null 2>&1; }

# A server that the end-to-end tests left, and what a run that failed halfway left installed.
wineserver --kill 2>/dev/null || true
if [ -f "$program_dir/Uninstall.exe" ]; then run "$program_dir/Uninstall.exe" /S; fi

run "$installer" /S
installed=$(ls -A "$program_dir" | LC_ALL=C sort | tr '\n' ' ')
[ "$installed" = "LICENSE.txt README.txt Uninstall.exe triangle.exe " ] ||
    fail "installed $installed"
is_crlf_copy "$program_dir/README.txt" "$readme" || fail "installed another README.txt"
is_crlf_copy "$program_dir/LICENSE.txt" "$source_dir/LICENSE" || fail "installed another licence"
[ -f "$menu_dir/Triangle.lnk" ] || fail "no Start-menu entry Triangle"
grep -aq 'C:\\Program Files\\Triangle\\triangle.exe' "$menu_dir/Triangle.lnk" ||
    fail "the Start-menu entry starts something else"
has_key "$listing" || fail "Triangle is not among the installed programs"

run "$program_dir/Uninstall.exe" /S
[ ! -e "$program_dir" ] || fail "the uninstaller left $(ls -A "$program_dir")"
[ ! -e "$menu_dir" ] || fail "the uninstaller left the Start-menu entry"
! has_key "$listing" || fail "Triangle is still among the installed programs"
! has_key "$record" || fail "the uninstaller left $record"
wineserver --wait
echo "installer test: installed with its Start-menu entry, listed, and uninstalled without a trace"
