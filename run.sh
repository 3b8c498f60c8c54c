#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds a release and starts Triangle.
#   ./run.sh [--web [--serve]]
# --web builds the page instead, build/web/window/triangle.html, and says where it is; --serve
# also serves it on 127.0.0.1:8000 until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-}" in
--web)
    mapfile -t packages < <(grep -hv '^#' scripts/build-packages.txt scripts/web-packages.txt)
    scripts/ensure-packages.sh "${packages[@]}"
    cmake --preset web >/dev/null
    cmake --build --preset web --target triangle
    page=build/web/window/triangle.html
    echo "The page: $PWD/$page (open it from the file, offline; it needs nothing beside it)"
    if [ "${2:-}" = --serve ]; then
        echo "Serving it at http://127.0.0.1:8000/triangle.html"
        exec python3 -m http.server --bind 127.0.0.1 --directory build/web/window 8000
    fi
    exit 0
    ;;
"") ;;
*) echo "usage: $0 [--web [--serve]]" >&2; exit 2 ;;
esac

mapfile -t packages < <(grep -hv '^#' scripts/build-packages.txt)
scripts/ensure-packages.sh "${packages[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target triangle
exec build/release/window/triangle
