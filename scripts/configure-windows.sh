#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures the Windows build (preset windows) with the Wine end-to-end harness of the release
# build, which it builds first: the harness is a Linux program that drives the Windows programs.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release --target wine_tests >/dev/null
cmake --preset windows -DTRIANGLE_WINE_HARNESS="$PWD/build/release/tests/wine/wine_tests"
