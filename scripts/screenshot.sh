#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/screenshot.png: the real program under Xvfb with a finished construction.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t packages < <(grep -hv '^#' scripts/build-packages.txt scripts/test-packages.txt)
scripts/ensure-packages.sh "${packages[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target triangle button_face triangle_screenshot
mkdir -p docs
build/release/tests/e2e/triangle_screenshot build/release/window/triangle \
    build/release/tests/e2e/button_face docs/screenshot.png
echo "wrote docs/screenshot.png"
