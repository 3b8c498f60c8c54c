#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds a release with the benchmarks in its own folder (preset bench) and measures Triangle on a
# private Xvfb against two floors, a bare Xlib window and a bare toolkit window: start-up, press to
# pixel and memory, with the targets met or missed; then, under Wine, Triangle's Windows program
# against a bare Win32 window, once the Windows build (preset windows) has the program; then the
# press path in memory. Prints Markdown tables.
#   ./bench.sh [--quick] [--json FILE]
# --quick runs a few of each, only to show that every figure is produced.
set -euo pipefail
cd "$(dirname "$0")"

quick=false
json=
while [ $# -gt 0 ]; do
    case $1 in
    --quick) quick=true ;;
    --json) json=${2:?--json needs a file}; shift ;;
    *) echo "usage: $0 [--quick] [--json FILE]" >&2; exit 2 ;;
    esac
    shift
done
if $quick; then
    warm_ups=1 runs=3 cycles=3 min_time=0.01
else
    warm_ups=3 runs=30 cycles=150 min_time=0.5
fi

mapfile -t packages < <(grep -hv '^#' scripts/build-packages.txt scripts/bench-packages.txt \
    scripts/windows-packages.txt)
scripts/ensure-packages.sh "${packages[@]}"

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
build=build/bench
# The Windows build, for the programs measured under Wine: the Win32 floor and, once the build
# has it, Triangle's Windows program, each line of its list a name and a program.
scripts/configure-windows.sh >/dev/null
cmake --build --preset windows >/dev/null
windows=build/windows
wine_arguments=()
while read -r name program; do wine_arguments+=("$name" "$program"); done \
    <"$windows/bench/wine_programs"

# Wine runs in the prefix of the Wine end-to-end tests, with a server of its own for the run.
. cmake/toolchains/wine-environment.sh
export WINEPREFIX=$PWD/$windows/wine-e2e
work=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; wineserver --kill 2>/dev/null || true
    rm -rf "$work"' EXIT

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
    "$build/bench/bench_toolkit_floor" "$warm_ups" "$runs" "$cycles" >"$work/figures"

# Under Wine, on a server with a window manager that bench_wine starts: the prefix made or brought
# up to date first, needing no display, and all that starts with it settled, the desktop's theme
# included, before the run's server comes up; Wine's desktop then starts on bench_wine's display.
(
    unset DISPLAY
    wineserver --kill 2>/dev/null || true
    wineboot </dev/null >/dev/null 2>&1
    wineserver --wait
    wineserver --persistent
    XDG_RUNTIME_DIR="$work/runtime" \
        "$build/bench/bench_wine" "$warm_ups" "$runs" "${wine_arguments[@]}" >>"$work/figures"
    wineserver --kill
)

"$build/bench/bench_construction" --benchmark_min_time="$min_time" --benchmark_format=csv \
    2>/dev/null | awk -F, '
        /^name,/ { for (i = 1; i <= NF; i++) column[$i] = i; next }
        /^"ArithmeticPair",/ {
            printf "arithmetic_pair_ns %.1f\n", $column["cpu_time"]
            print "allocations_per_pair", $column["\"heap_allocations\""]
        }
        /^"PressCycle",/ {
            printf "press_cycle_us %.1f\n", $column["cpu_time"] / 1000
            print "allocations_per_press", $column["\"heap_allocations\""] / 4
        }' >>"$work/figures"

declare -A figures
while read -r name value; do figures[$name]=$value; done <"$work/figures"
figure() { # name: its value, or a message and failure when the run did not produce it as a number
    local value=${figures[$1]:-}
    [[ $value =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "bench: no figure $1" >&2; return 1; }
    echo "$value"
}
programs=(triangle xlib_floor toolkit_floor)
# Every figure checked once here, so that the table and the JSON below are made of numbers only.
for name in startup_runs presses arithmetic_pair_ns allocations_per_pair press_cycle_us \
    allocations_per_press; do
    figure "$name" >/dev/null
done
for program in "${programs[@]}"; do
    for measure in startup_median_ms startup_min_ms startup_max_ms press_median_ms press_p99_ms \
        peak_rss_mib unique_mib pss_mib; do
        figure "${program}_$measure" >/dev/null
    done
done
# Under Wine, the floor always and Triangle once the Windows build has it.
wine_programs=(win32_floor)
[ -z "${figures[wine_triangle_startup_median_ms]:-}" ] || wine_programs+=(triangle)
figure wine_startup_runs >/dev/null
for program in "${wine_programs[@]}"; do
    for measure in startup_median_ms startup_min_ms startup_max_ms peak_rss_mib; do
        figure "wine_${program}_$measure" >/dev/null
    done
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# A measure's ratio to a floor: ratio MEASURE FLOOR
to() { ratio "$(figure "triangle_$1")" "$(figure "${2}_floor_$1")"; }
# Whether a value is within its limit: within VALUE LIMIT
within() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a <= b) }' && echo met || echo missed; }
# A row of the three programs: cells MEASURE UNIT, then the ratios to both floors.
cells() {
    local program
    for program in "${programs[@]}"; do printf ' %s %s |' "$(figure "${program}_$1")" "$2"; done
    printf ' %sx toolkit, %sx Xlib |' "$(to "$1" toolkit)" "$(to "$1" xlib)"
}
startup_cells() {
    local program
    for program in "${programs[@]}"; do
        printf ' %s ms (%s–%s) |' "$(figure "${program}_startup_median_ms")" \
            "$(figure "${program}_startup_min_ms")" "$(figure "${program}_startup_max_ms")"
    done
    printf ' %sx toolkit, %sx Xlib |' "$(to startup_median_ms toolkit)" \
        "$(to startup_median_ms xlib)"
}

# The targets, each measured as a ratio in this one run: name, value, limit.
startup_limit=1.10 unique_limit=4 press_limit=1.50
startup_ratio=$(to startup_median_ms toolkit)
unique_mib=$(figure triangle_unique_mib)
press_ratio=$(to press_median_ms xlib)
startup_met=$(within "$startup_ratio" "$startup_limit")
unique_met=$(within "$unique_mib" "$unique_limit")
press_met=$(within "$press_ratio" "$press_limit")

# Under Wine: Triangle's Windows program against the Win32 floor, where the build has it.
wine_limit=1.20
wine_startup() { # PROGRAM: its start-up cell
    printf '%s ms (%s–%s)' "$(figure "wine_$1_startup_median_ms")" \
        "$(figure "wine_$1_startup_min_ms")" "$(figure "wine_$1_startup_max_ms")"
}
# A measure's ratio to the Win32 floor: wine_to MEASURE
wine_to() { ratio "$(figure "wine_triangle_$1")" "$(figure "wine_win32_floor_$1")"; }
if [ ${#wine_programs[@]} -eq 2 ]; then
    wine_ratio=$(wine_to startup_median_ms)
    wine_met=$(within "$wine_ratio" "$wine_limit")
    wine_startup_row="$(wine_startup triangle) | $(wine_startup win32_floor) | ${wine_ratio}x Win32 |\
 ≤ ${wine_limit}x Win32: $wine_met"
    wine_rss_row="$(figure wine_triangle_peak_rss_mib) MiB | $(figure wine_win32_floor_peak_rss_mib)\
 MiB | $(wine_to peak_rss_mib)x Win32 |"
else
    wine_startup_row="not built yet | $(wine_startup win32_floor) | | ≤ ${wine_limit}x Win32"
    wine_rss_row="not built yet | $(figure wine_win32_floor_peak_rss_mib) MiB | |"
fi

cat <<TABLE
| Figure | Triangle | Bare Xlib | Bare toolkit | Ratio | Target |
|---|---|---|---|---|---|
| Start-up to first frame, median (min–max) of $(figure startup_runs) |$(startup_cells) ≤ ${startup_limit}x toolkit: $startup_met |
| Press to pixel, median of $(figure presses) |$(cells press_median_ms ms) ≤ ${press_limit}x Xlib: $press_met |
| Press to pixel, 99th percentile |$(cells press_p99_ms ms) |
| Peak RSS after one full cycle |$(cells peak_rss_mib MiB) |
| Unique memory (Private_Clean + Private_Dirty) after one full cycle |$(cells unique_mib MiB) ≤ $unique_limit MiB: $unique_met |
| PSS after one full cycle |$(cells pss_mib MiB) |
| ComputeBaseLine + ComputeAltitudeFoot | $(figure arithmetic_pair_ns) ns | | | | |
| Full press cycle on the in-memory surface | $(figure press_cycle_us) µs | | | | |
| Heap allocations per press | $(figure allocations_per_press) | | | | |
| Heap allocations per arithmetic pair | $(figure allocations_per_pair) | | | | |

| Under Wine | Triangle | Bare Win32 | Ratio | Target |
|---|---|---|---|---|
| Start-up to first frame, median (min–max) of $(figure wine_startup_runs) | $wine_startup_row |
| Peak RSS after one full cycle | $wine_rss_row |
TABLE

if [ -n "$json" ]; then
    program_json() {
        printf '"startup": {"median_ms": %s, "min_ms": %s, "max_ms": %s}, ' \
            "$(figure "$1_startup_median_ms")" "$(figure "$1_startup_min_ms")" \
            "$(figure "$1_startup_max_ms")"
        printf '"press_to_pixel": {"median_ms": %s, "p99_ms": %s}, ' \
            "$(figure "$1_press_median_ms")" "$(figure "$1_press_p99_ms")"
        printf '"peak_rss_mib": %s, "unique_mib": %s, "pss_mib": %s' \
            "$(figure "$1_peak_rss_mib")" "$(figure "$1_unique_mib")" "$(figure "$1_pss_mib")"
    }
    ratios_json() {
        printf '"startup_median": %s, "press_median": %s, "press_p99": %s, ' \
            "$(to startup_median_ms "$1")" "$(to press_median_ms "$1")" "$(to press_p99_ms "$1")"
        printf '"peak_rss": %s, "unique": %s, "pss": %s' \
            "$(to peak_rss_mib "$1")" "$(to unique_mib "$1")" "$(to pss_mib "$1")"
    }
    target_json() { # VALUE LIMIT MET
        printf '{"value": %s, "limit": %s, "met": %s}' "$1" "$2" \
            "$([ "$3" = met ] && echo true || echo false)"
    }
    wine_json() { # PROGRAM
        printf '{"startup": {"median_ms": %s, "min_ms": %s, "max_ms": %s}, "peak_rss_mib": %s}' \
            "$(figure "wine_$1_startup_median_ms")" "$(figure "wine_$1_startup_min_ms")" \
            "$(figure "wine_$1_startup_max_ms")" "$(figure "wine_$1_peak_rss_mib")"
    }
    # Triangle's figures, ratios and target under Wine, or null where the build has no program.
    wine_triangle=null wine_ratios=null wine_target=null
    if [ ${#wine_programs[@]} -eq 2 ]; then
        wine_triangle=$(wine_json triangle)
        wine_ratios=$(printf '{"startup_median": %s, "peak_rss": %s}' "$wine_ratio" \
            "$(wine_to peak_rss_mib)")
        wine_target=$(target_json "$wine_ratio" "$wine_limit" "$wine_met")
    fi
    cat >"$json" <<JSON
{
  "startup_runs": $(figure startup_runs),
  "presses": $(figure presses),
  "triangle": {$(program_json triangle)},
  "xlib_floor": {$(program_json xlib_floor)},
  "toolkit_floor": {$(program_json toolkit_floor)},
  "ratio_to_toolkit_floor": {$(ratios_json toolkit)},
  "ratio_to_xlib_floor": {$(ratios_json xlib)},
  "targets": {
    "startup_to_toolkit_floor": $(target_json "$startup_ratio" "$startup_limit" "$startup_met"),
    "press_median_to_xlib_floor": $(target_json "$press_ratio" "$press_limit" "$press_met"),
    "unique_mib": $(target_json "$unique_mib" "$unique_limit" "$unique_met")
  },
  "arithmetic_pair_ns": $(figure arithmetic_pair_ns),
  "allocations_per_pair": $(figure allocations_per_pair),
  "press_cycle_us": $(figure press_cycle_us),
  "allocations_per_press": $(figure allocations_per_press),
  "wine": {
    "startup_runs": $(figure wine_startup_runs),
    "win32_floor": $(wine_json win32_floor),
    "triangle": $wine_triangle,
    "ratio_to_win32_floor": $wine_ratios,
    "startup_to_win32_floor": $wine_target
  }
}
JSON
fi
