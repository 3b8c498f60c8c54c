#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds a release and starts Triangle.
set -euo pipefail
cd "$(dirname "$0")"

mapfile -t packages < <(grep -hv '^#' scripts/build-packages.txt)
scripts/ensure-packages.sh "${packages[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target triangle
exec build/release/window/triangle
