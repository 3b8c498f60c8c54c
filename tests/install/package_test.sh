#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian package the release build made, performs one construction with the
# installed program on a real X server, checks that the menu entry's Exec starts it, and removes
# the package again, leaving the machine as it was.
#   tests/install/package_test.sh BUILD_DIR APP_ID
# The build writes BUILD_DIR/tests/install/package_test, which runs it with both.
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR APP_ID}
app_id=${2:?usage: $0 BUILD_DIR APP_ID}

if dpkg-query -W -f='${Status}' triangle 2>/dev/null | grep -q 'install ok installed'; then
    echo "skipped: a triangle package is installed already, and stays as it is"
    exit 0
fi
packages=("$build"/package/triangle_*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "expected one package in $build/package" >&2; exit 1; }

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
trap '"${sudo[@]}" dpkg --purge triangle >/dev/null 2>&1 || true' EXIT

"${sudo[@]}" apt-get install -y -qq --no-install-recommends "$(realpath "${packages[0]}")" >/dev/null
for installed in /usr/bin/triangle "/usr/share/applications/$app_id.desktop" \
    "/usr/share/metainfo/$app_id.metainfo.xml" "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "/usr/share/icons/hicolor/48x48/apps/$app_id.png" /usr/share/man/man1/triangle.1.gz \
    /usr/share/doc/triangle/copyright /usr/share/doc/triangle/changelog.gz; do
    [ -e "$installed" ] || { echo "not installed: $installed" >&2; exit 1; }
done

e2e=("$build/tests/e2e/e2e_tests")
probe=$build/tests/e2e/button_face
echo "== the installed program: one construction"
"${e2e[@]}" /usr/bin/triangle "$probe" --gtest_filter='PressCycle.ThreePresses*'

echo "== the menu entry's Exec"
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$app_id.desktop")
program=$(command -v "${exec_line%% *}")
"${e2e[@]}" "$program" "$probe" --gtest_filter='StartState.OpensMaximised*'

"${sudo[@]}" dpkg --purge triangle >/dev/null
trap - EXIT
[ ! -e /usr/bin/triangle ] || { echo "removing left /usr/bin/triangle behind" >&2; exit 1; }
echo "installed, ran and removed cleanly"
