# SPDX-License-Identifier: MIT
# Puts the benchmark programs' figures together, given as one array (jq --slurp): bench_window's,
# bench_construction's (Google Benchmark's JSON), bench_wine's when the Windows table is asked for
# and page_bench.mjs's when the browser's is, each of the last two null otherwise. Adds Triangle's ratio to each floor and whether each target is met, judged on the
# values as the table shows them, to two places. Fails on any figure missing or not a number.

# The targets, each within the one run.
def limits: {startup_to_toolkit_floor: 1.10, press_median_to_toolkit_floor: 1.00,
             press_p99_to_toolkit_floor: 1.00, press_median_to_xlib_floor: 1.50,
             anonymous_to_toolkit_floor: 1.10,
             startup_to_win32_floor: 1.20, page_startup_to_floor: 1.30,
             page_press_median_to_floor: 1.20};

def two_places: . * 100 | round / 100;
def target($value; $limit): ($value | two_places) as $shown
    | {value: $shown, limit: $limit, met: ($shown <= $limit)};
# The input, once the figure at each of these paths is a number.
def require($paths):
    . as $figures
    | reduce $paths[] as $path (.; if ($figures | getpath($path) | type) == "number" then .
                                   else error("bench: no figure \($path | join("."))") end);

# The figures compared with a floor's, each a name in the ratios and a path in a program's figures.
def window_ratios: [
    ["startup_median", ["startup", "median_ms"]], ["press_median", ["press_to_pixel", "median_ms"]],
    ["press_p99", ["press_to_pixel", "p99_ms"]], ["peak_rss", ["peak_rss_mib"]],
    ["unique", ["unique_mib"]], ["anonymous", ["anonymous_mib"]], ["pss", ["pss_mib"]]];
def wine_ratios: [["startup_median", ["startup", "median_ms"]], ["peak_rss", ["peak_rss_mib"]]];
def page_ratios: [["startup_median", ["startup", "median_ms"]],
                  ["first_contentful_paint_median", ["first_contentful_paint", "median_ms"]],
                  ["first_press_drawn_median", ["first_press_drawn", "median_ms"]],
                  ["press_median", ["press_to_pixel", "median_ms"]],
                  ["press_p99", ["press_to_pixel", "p99_ms"]]];
def startup_range: ["startup", "min_ms"], ["startup", "max_ms"];
# Each program's figures there must be numbers: require_programs(PROGRAMS; RATIOS)
def require_programs($programs; $ratios):
    require([$programs[] as $program | ($ratios[][1], startup_range) | [$program] + .]);
# Triangle's figures over a floor's, to two places: ratios(FIGURES; FLOOR; RATIOS)
def ratios($figures; $floor; $ratios):
    $ratios | map(.[1] as $path | {key: .[0], value: (($figures.triangle | getpath($path))
                                                      / ($figures[$floor] | getpath($path))
                                                      | two_places)})
    | from_entries;

# A benchmark's entry in Google Benchmark's JSON, and its processor time in nanoseconds.
def benchmark($name):
    (.benchmarks | map(select(.name == $name)) | first // error("bench: no figure \($name)"))
    | require([["cpu_time"], ["heap_allocations"]]);
def nanoseconds: .cpu_time * {ns: 1, us: 1e3, ms: 1e6, s: 1e9}[.time_unit];

.[0] as $window | .[1] as $construction | .[2] as $wine | .[3] as $page
| ($window | require([["startup_runs"], ["presses"]])
           | require_programs(["triangle", "xlib_floor", "toolkit_floor"]; window_ratios))
| ($construction | benchmark("ArithmeticPair")) as $pair
| ($construction | benchmark("PressCycle")) as $cycle
| ratios($window; "toolkit_floor"; window_ratios) as $to_toolkit
| ratios($window; "xlib_floor"; window_ratios) as $to_xlib
| {
    window: $window.window,
    startup_runs: $window.startup_runs,
    presses: $window.presses,
    triangle: $window.triangle,
    xlib_floor: $window.xlib_floor,
    toolkit_floor: $window.toolkit_floor,
    ratio_to_toolkit_floor: $to_toolkit,
    ratio_to_xlib_floor: $to_xlib,
    targets: {
        startup_to_toolkit_floor: target($to_toolkit.startup_median;
                                         limits.startup_to_toolkit_floor),
        press_median_to_toolkit_floor: target($to_toolkit.press_median;
                                              limits.press_median_to_toolkit_floor),
        press_p99_to_toolkit_floor: target($to_toolkit.press_p99;
                                           limits.press_p99_to_toolkit_floor),
        press_median_to_xlib_floor: target($to_xlib.press_median;
                                           limits.press_median_to_xlib_floor),
        anonymous_to_toolkit_floor: target($to_toolkit.anonymous;
                                           limits.anonymous_to_toolkit_floor)
    },
    arithmetic_pair_ns: ($pair | nanoseconds),
    allocations_per_pair: $pair.heap_allocations,
    press_cycle_us: ($cycle | nanoseconds / 1000),
    # A cycle is four presses.
    allocations_per_press: ($cycle.heap_allocations / 4),
    # Under Wine: Triangle's Windows program against the Win32 floor, when asked for.
    wine: (if $wine == null then null else
        ($wine | require([["startup_runs"]]) | require_programs(["triangle", "win32_floor"]; wine_ratios))
        | ratios($wine; "win32_floor"; wine_ratios) as $to_win32
        | {
            window: $wine.window,
            startup_runs: $wine.startup_runs,
            win32_floor: $wine.win32_floor,
            triangle: $wine.triangle,
            ratio_to_win32_floor: $to_win32,
            startup_to_win32_floor: target($to_win32.startup_median; limits.startup_to_win32_floor)
        }
    end),
    # In headless Chromium: Triangle's page against the bare canvas page, when asked for.
    page: (if $page == null then null else
        ($page | require([["startup_runs"], ["presses"]]) | require_programs(["triangle", "floor"]; page_ratios))
        | ratios($page; "floor"; page_ratios) as $to_floor
        | {
            viewport: $page.viewport,
            browser: $page.browser,
            startup_runs: $page.startup_runs,
            presses: $page.presses,
            press_difference_ms: ($page | require([["press_difference_ms", "median"],
                                                   ["press_difference_ms", "mean"]])
                                  | .press_difference_ms),
            triangle: $page.triangle,
            floor: $page.floor,
            ratio_to_floor: $to_floor,
            startup_to_floor: target($to_floor.startup_median; limits.page_startup_to_floor),
            press_median_to_floor: target($to_floor.press_median; limits.page_press_median_to_floor)
        }
    end)
}
