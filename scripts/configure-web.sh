#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures the web build (preset web) with the release build's web_pictures, which it builds
# first: the pictures the browser suite compares the page with are drawn by the Linux build's
# construction. Installs the browser suite's Node modules as its package-lock.json pins them, unless
# they are installed from that very lock already: again, and offline, it asks no registry.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release --target web_pictures >/dev/null
lock_sum=$(sha256sum <tests/web/package-lock.json)
stamp=tests/web/node_modules/.installed-from-lock
if [ "$(cat "$stamp" 2>/dev/null)" != "$lock_sum" ]; then
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    echo "$lock_sum" >"$stamp"
fi
cmake --preset web -DTRIANGLE_WEB_PICTURES_TOOL="$PWD/build/release/tests/web/web_pictures"
