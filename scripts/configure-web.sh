#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures the web build (preset web) with the release build's web_pictures, which it builds
# first: the pictures the browser suite compares the page with are drawn by the Linux build's
# construction. Installs the browser suite's Node modules as its package-lock.json pins them.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release --target web_pictures >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
cmake --preset web -DTRIANGLE_WEB_PICTURES_TOOL="$PWD/build/release/tests/web/web_pictures"
