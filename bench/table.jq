# SPDX-License-Identifier: MIT
# Renders the figures that figures.jq put together as Markdown tables (jq --raw-output): Triangle
# against the Xlib and toolkit floors, under Wine against the Win32 floor and in the browser against
# the bare canvas page where measured.

# A number with this many places after the point, as printf's %.Nf writes it.
def fixed($places):
    (. * pow(10; $places) | round) as $scaled
    | ($scaled | fabs | tostring) as $digits
    | ([range($digits | length; $places + 1)] | map("0") | join("")) + $digits
    | (if $scaled < 0 then "-" else "" end) + .[:length - $places]
      + (if $places > 0 then "." + .[length - $places:] else "" end);
def ratio: fixed(2) + "x";
def startup: "\(.median_ms | fixed(2)) ms (\(.min_ms | fixed(2))–\(.max_ms | fixed(2)))";
def target($floor): "≤ \(.limit | ratio) \($floor): \(if .met then "met" else "missed" end)";

. as $figures
| ["triangle", "xlib_floor", "toolkit_floor"] as $programs
# A row's cells for the three programs, then Triangle's ratios to both floors:
# cells(FIGURE_OF_A_PROGRAM; MEASURE)
| def cells(figure; $measure):
    ($programs | map(" \($figures[.] | figure) |") | add)
    + " \($figures.ratio_to_toolkit_floor[$measure] | ratio) toolkit,"
    + " \($figures.ratio_to_xlib_floor[$measure] | ratio) Xlib |";
  def row($name; $cells; $target): "| \($name) |\($cells) \($target)|";
[
    "| Figure | Triangle | Bare Xlib | Bare toolkit | Ratio | Target |",
    "|---|---|---|---|---|---|",
    row("Start-up to first frame, median (min–max) of \(.startup_runs)";
        cells(.startup | startup; "startup_median");
        .targets.startup_to_toolkit_floor | target("toolkit") + " "),
    row("Press to pixel, median of \(.presses)";
        cells(.press_to_pixel.median_ms | fixed(3) + " ms"; "press_median");
        (.targets.press_median_to_toolkit_floor | target("toolkit")) + "; "
        + (.targets.press_median_to_xlib_floor | target("Xlib")) + " "),
    row("Press to pixel, 99th percentile";
        cells(.press_to_pixel.p99_ms | fixed(3) + " ms"; "press_p99");
        .targets.press_p99_to_toolkit_floor | target("toolkit") + " "),
    row("Peak RSS after one full cycle"; cells(.peak_rss_mib | fixed(2) + " MiB"; "peak_rss"); ""),
    row("Unique memory (Private_Clean + Private_Dirty) after one full cycle";
        cells(.unique_mib | fixed(2) + " MiB"; "unique"); ""),
    row("Of that, in the heap and other anonymous mappings";
        cells(.anonymous_mib | fixed(2) + " MiB"; "anonymous");
        .targets.anonymous_to_toolkit_floor | target("toolkit") + " "),
    row("PSS after one full cycle"; cells(.pss_mib | fixed(2) + " MiB"; "pss"); ""),
    "| ComputeBaseLine + ComputeAltitudeFoot | \(.arithmetic_pair_ns | fixed(1)) ns | | | | |",
    "| Full press cycle on the in-memory surface | \(.press_cycle_us | fixed(1)) µs | | | | |",
    "| Heap allocations per press | \(.allocations_per_press) | | | | |",
    "| Heap allocations per arithmetic pair | \(.allocations_per_pair) | | | | |",
    (.wine | select(. != null)
     | "",
       "| Under Wine | Triangle | Bare Win32 | Ratio | Target |",
       "|---|---|---|---|---|",
       "| Start-up to first frame, median (min–max) of \(.startup_runs) | \(.triangle.startup
        | startup) | \(.win32_floor.startup | startup) | \(.ratio_to_win32_floor.startup_median
        | ratio) Win32 | \(.startup_to_win32_floor | target("Win32")) |",
       "| Peak RSS after one full cycle | \(.triangle.peak_rss_mib | fixed(2)) MiB | \(.win32_floor
        .peak_rss_mib | fixed(2)) MiB | \(.ratio_to_win32_floor.peak_rss | ratio) Win32 | |"),
    (.page | select(. != null)
     | def ms: fixed(3) + " ms";
       "",
       "| In the browser (\(.browser), \(.viewport.width) x \(.viewport.height)) | Triangle | Bare canvas | Ratio | Target |",
       "|---|---|---|---|---|",
       "| Start-up to first frame, median (min–max) of \(.startup_runs) | \(.triangle.startup
        | startup) | \(.floor.startup | startup) | \(.ratio_to_floor.startup_median
        | ratio) floor | \(.startup_to_floor | target("floor")) |",
       "| First contentful paint, median (min–max) | \(.triangle.first_contentful_paint
        | startup) | \(.floor.first_contentful_paint | startup) | \(.ratio_to_floor
        .first_contentful_paint_median | ratio) floor | |",
       "| First press drawn, sent once loaded, median (min–max) | \(.triangle.first_press_drawn
        | startup) | \(.floor.first_press_drawn | startup) | \(.ratio_to_floor
        .first_press_drawn_median | ratio) floor | |",
       "| Press to pixel, median of \(.presses) | \(.triangle.press_to_pixel.median_ms
        | ms) | \(.floor.press_to_pixel.median_ms | ms) | \(.ratio_to_floor.press_median
        | ratio) floor | \(.press_median_to_floor | target("floor")) |",
       "| Press to pixel, 99th percentile | \(.triangle.press_to_pixel.p99_ms | ms) | \(.floor
        .press_to_pixel.p99_ms | ms) | \(.ratio_to_floor.press_p99 | ratio) floor | |",
       "| Press to pixel, Triangle's less the floor's for the same press, median (mean) | \(
        .press_difference_ms.median | ms) (\(.press_difference_ms.mean | ms)) | | | |")
] | .[]
