#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds a release and measures Triangle on a private Xvfb against a bare X11 window: start-up,
# press to pixel and peak memory; then the press path in memory. Prints a Markdown table.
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

mapfile -t packages < <(grep -hv '^#' scripts/build-packages.txt scripts/bench-packages.txt)
scripts/ensure-packages.sh "${packages[@]}"

cmake --preset release -DTRIANGLE_BENCHMARKS=ON >/dev/null
cmake --build --preset release --target triangle bench_floor bench_window bench_construction \
    >/dev/null
build=build/release

work=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

# No window manager; -br gives a black root, which neither window shows, so the probe tells
# them apart from the bare screen. Xvfb picks a free display and writes its number when ready.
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
    "$build/bench/bench_window" "$build/window/triangle" "$build/bench/bench_floor" \
    "$warm_ups" "$runs" "$cycles" >"$work/figures"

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

figure() { # name: its value, or a message and failure when the run did not produce it as a number
    local value
    value=$(awk -v name="$1" '$1 == name { print $2 }' "$work/figures")
    [[ $value =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "bench: no figure $1" >&2; return 1; }
    echo "$value"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
for name in startup_runs startup_median_ms startup_min_ms startup_max_ms floor_startup_median_ms \
    floor_startup_min_ms floor_startup_max_ms presses press_median_ms press_p99_ms \
    peak_rss_mib floor_peak_rss_mib arithmetic_pair_ns allocations_per_pair press_cycle_us \
    allocations_per_press; do
    value=$(figure "$name")
    declare "$name=$value"
done
startup_ratio=$(ratio "$startup_median_ms" "$floor_startup_median_ms")
memory_ratio=$(ratio "$peak_rss_mib" "$floor_peak_rss_mib")

cat <<TABLE
| Figure | Value | Floor | Ratio |
|---|---|---|---|
| Start-up to first frame, median (min–max) of $startup_runs | $startup_median_ms ms ($startup_min_ms–$startup_max_ms) | $floor_startup_median_ms ms ($floor_startup_min_ms–$floor_startup_max_ms) | ${startup_ratio}x |
| Press to pixel, median of $presses | $press_median_ms ms | | |
| Press to pixel, 99th percentile | $press_p99_ms ms | | |
| Peak RSS after one full cycle | $peak_rss_mib MiB | $floor_peak_rss_mib MiB | ${memory_ratio}x |
| ComputeBaseLine + ComputeAltitudeFoot | $arithmetic_pair_ns ns | | |
| Full press cycle on the in-memory surface | $press_cycle_us µs | | |
| Heap allocations per press | $allocations_per_press | | |
| Heap allocations per arithmetic pair | $allocations_per_pair | | |
TABLE

if [ -n "$json" ]; then
    cat >"$json" <<JSON
{
  "startup": {"runs": $startup_runs, "median_ms": $startup_median_ms, "min_ms": $startup_min_ms, "max_ms": $startup_max_ms},
  "floor_startup": {"median_ms": $floor_startup_median_ms, "min_ms": $floor_startup_min_ms, "max_ms": $floor_startup_max_ms},
  "startup_ratio": $startup_ratio,
  "press_to_pixel": {"presses": $presses, "median_ms": $press_median_ms, "p99_ms": $press_p99_ms},
  "peak_rss_mib": $peak_rss_mib,
  "floor_peak_rss_mib": $floor_peak_rss_mib,
  "arithmetic_pair_ns": $arithmetic_pair_ns,
  "allocations_per_pair": $allocations_per_pair,
  "press_cycle_us": $press_cycle_us,
  "allocations_per_press": $allocations_per_press
}
JSON
fi
