#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds a release with the benchmarks in its own folder (preset bench) and measures Triangle on a
# private Xvfb against two floors, a bare Xlib window and a bare toolkit window: start-up, press to
# pixel and memory, with the targets met or missed; with --windows, under Wine, Triangle's Windows
# program against a bare Win32 window, both from the Windows build (preset windows); with --web, in
# headless Chromium, Triangle's page against a bare canvas page, from the web build (preset web);
# then the press path in memory. Each benchmark program writes its figures as JSON; jq puts them together
# (bench/figures.jq) and renders the Markdown tables (bench/table.jq).
#   ./bench.sh [--quick] [--windows] [--web] [--json FILE]
# --quick runs a few of each, only to show that every figure is produced; --json FILE also writes
# the figures, with the ratios and targets, as JSON.
set -euo pipefail
cd "$(dirname "$0")"

quick=false
windows=false
web=false
json=
while [ $# -gt 0 ]; do
    case $1 in
    --quick) quick=true ;;
    --windows) windows=true ;;
    --web) web=true ;;
    --json) json=${2:?--json needs a file}; shift ;;
    *) echo "usage: $0 [--quick] [--windows] [--web] [--json FILE]" >&2; exit 2 ;;
    esac
    shift
done
if $quick; then
    warm_ups=1 runs=3 cycles=3 min_time=0.01
else
    warm_ups=3 runs=30 cycles=150 min_time=0.5
fi

package_lists=(scripts/build-packages.txt scripts/bench-packages.txt)
! $windows || package_lists+=(scripts/windows-packages.txt)
! $web || package_lists+=(scripts/web-packages.txt)
mapfile -t packages < <(grep -hv '^#' "${package_lists[@]}")
scripts/ensure-packages.sh "${packages[@]}"

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
build=build/bench
windows_build=build/windows
if $windows; then
    # The programs measured under Wine, each line of the list a name and a program: the Win32
    # floor and Triangle's Windows program.
    cmake --preset windows >/dev/null
    cmake --build --preset windows --target bench_win32_floor triangle >/dev/null
    wine_arguments=()
    while read -r name program; do wine_arguments+=("$name" "$program"); done \
        <"$windows_build/bench/wine_programs"
    # Wine runs in the prefix of the Wine end-to-end tests, with a server of its own for the run.
    . cmake/toolchains/wine-environment.sh
    export WINEPREFIX=$PWD/$windows_build/wine-e2e
fi

# The page, and the browser suite's Node modules, whose Playwright drives the browser.
if $web; then
    cmake --preset web >/dev/null
    cmake --build --preset web --target triangle web_node_modules >/dev/null
fi

work=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    ! $windows || wineserver --kill 2>/dev/null || true; rm -rf "$work"' EXIT

# No window manager; -br gives a black root, which no window shows, so the probe tells them
# apart from the bare screen. Xvfb picks a free display and writes its number when ready.
Xvfb -displayfd 3 -noreset -nolisten tcp -br -screen 0 1280x1024x24 \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }

# As a desktop session starts its programs: its own runtime directory.
mkdir -m 700 "$work/runtime"
DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work/runtime" \
    "$build/bench/bench_window" "$build/window/triangle" "$build/bench/bench_xlib_floor" \
    "$build/bench/bench_toolkit_floor" "$warm_ups" "$runs" "$cycles" >"$work/window.json"

# Under Wine, on a server with a window manager that bench_wine starts: the prefix made or brought
# up to date first, needing no display, and all that starts with it settled, the desktop's theme
# included, before the run's server comes up; Wine's desktop then starts on bench_wine's display.
if $windows; then
    (
        unset DISPLAY
        wineserver --kill 2>/dev/null || true
        wineboot </dev/null >/dev/null 2>&1
        wineserver --wait
        wineserver --persistent
        XDG_RUNTIME_DIR="$work/runtime" \
            "$build/bench/bench_wine" "$warm_ups" "$runs" "${wine_arguments[@]}" >"$work/wine.json"
        wineserver --kill
    )
fi

"$build/bench/bench_construction" --benchmark_min_time="$min_time" --benchmark_format=json \
    2>/dev/null >"$work/construction.json"

# Headless Chromium needs no X server; its pages are at the viewport's size, 1280 x 900.
echo null >"$work/none.json"
if $web; then
    node bench/page_bench.mjs build/web/window/triangle.html bench/page_floor.html "$warm_ups" \
        "$runs" "$cycles" >"$work/page.json"
fi

# In this order; a table not asked for is null.
figures=("$work/window.json" "$work/construction.json")
if $windows; then figures+=("$work/wine.json"); else figures+=("$work/none.json"); fi
if $web; then figures+=("$work/page.json"); else figures+=("$work/none.json"); fi

jq --slurp --from-file bench/figures.jq "${figures[@]}" >"$work/figures.json"
jq --raw-output --from-file bench/table.jq "$work/figures.json"
[ -z "$json" ] || cp "$work/figures.json" "$json"
