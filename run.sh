#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds a release and starts Triangle.
#   ./run.sh [--web [--serve]]
# --web builds the page instead, build/web/window/triangle.html, and the site folder with it as an
# app, build/web/site, and says where they are; --serve also serves the site on 127.0.0.1:8000 until
# Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-}" in
--web)
    mapfile -t packages < <(grep -hv '^#' scripts/build-packages.txt scripts/web-packages.txt)
    scripts/ensure-packages.sh "${packages[@]}"
    cmake --preset web >/dev/null
    cmake --build --preset web --target triangle_site
    page=build/web/window/triangle.html
    echo "The page: $PWD/$page (open it from the file, offline; it needs nothing beside it)"
    echo "The site: $PWD/build/web/site (the page as an app: copy it to a static server over https)"
    if [ "${2:-}" = --serve ]; then
        echo "Serving it at http://127.0.0.1:8000/triangle.html"
        exec python3 -m http.server --bind 127.0.0.1 --directory build/web/site 8000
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
