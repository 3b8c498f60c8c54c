#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the program's allocations fail one at a time, as a system out of memory would, over its
# start, a press cycle and its first error box, each on an X server of its own, and tallies how
# the program ended: with the one line that memory ran out, normally, with another exit code, by
# a signal or stuck; for those that crashed or stuck, whether the allocation that failed was our
# code's or a library's, and where.
#   scripts/allocation-sweep.sh [START_STEP] [CYCLE_STEP] [BOX_STEP]
# fails every START_STEP-th allocation of the start (10 unless given), every CYCLE_STEP-th of the
# cycle (1) and every BOX_STEP-th from the press that opens the box to the end (400). Runs
# TRIANGLE_SWEEP_JOBS at once (2), from the release build, which it builds; every run's line is
# kept in build/release/allocation-sweep/.
set -euo pipefail
cd "$(dirname "$0")/.."

start_step=${1:-10}
cycle_step=${2:-1}
box_step=${3:-400}
jobs=${TRIANGLE_SWEEP_JOBS:-2}
build=build/release
program=$PWD/$build/window/triangle
library=$PWD/$build/tests/e2e/libfailing_allocation.so
sweep=$PWD/$build/tests/e2e/allocation_sweep
out=$build/allocation-sweep

cmake --build --preset release --target triangle failing_allocation allocation_sweep >/dev/null
rm -rf "$out"
mkdir -p "$out"

# The count a dry run reports: "press N at ..." lines, then "end at ...".
counted() { # PRESSES LINE_NUMBER
    "$sweep" "$program" "$library" "$1" 0 0 1 | sed -n "$2s/.*counted \([0-9]*\)$/\1/p"
}
# The presses of a run: a cycle, the fifth and sixth a vertical side (failing_run.h).
start=$(counted 0 1)  # up to the first press
cycle=$(counted 1 5)  # from the first press to the fifth
box=$(counted 6 7)    # from the sixth to the end
echo "allocations: $start in the start, $cycle in the cycle, $box from the box on"

run() { # PHASE PRESSES LAST STEP
    local worker
    for ((worker = 0; worker < jobs; ++worker)); do
        "$sweep" "$program" "$library" "$2" $((1 + worker * $4)) "$3" $(($4 * jobs)) |
            sed "s/^/$1\t/" >"$out/$1.$worker.tsv" &
    done
    wait
}
run start 0 "$start" "$start_step"
run cycle 1 "$cycle" "$cycle_step"
run box 6 "$box" "$box_step"
cat "$out"/*.tsv | sort -k1,1 -k3,3n >"$out/runs.tsv"

# PHASE PRESSES N OUTCOME WHOSE FRAMES ERRORS
echo
echo "| phase | runs | one line, exit 1 | normal | other exit | signal or stuck: ours | library's |"
echo "| --- | ---: | ---: | ---: | ---: | ---: | ---: |"
awk -F'\t' '
    { runs[$1]++ }
    $4 == "one-line" { line[$1]++ }
    $4 == "normal" { normal[$1]++ }
    $4 ~ /^exit-/ { other[$1]++ }
    $4 ~ /^(signal|stuck)/ { crash[$1, $5]++ }
    END {
        for (phase in runs)
            printf "| %s | %d | %d | %d | %d | %d | %d |\n", phase, runs[phase], line[phase],
                   normal[phase], other[phase], crash[phase, "ours"], crash[phase, "library"]
    }' "$out/runs.tsv" | sort

echo
echo "Each outcome, whose allocation failed, and how often:"
cut -f4,5 "$out/runs.tsv" | sort | uniq -c | sort -rn

# Our executable's frames are named by their offsets there, the libraries' by their mangled
# symbols where they have one.
name_frame() { # MODULE(SYMBOL+OFFSET)
    if [[ $1 =~ ^triangle\(\+(0x[0-9a-f]+)\) ]]; then
        echo "triangle: $(addr2line -f -C -e "$program" "${BASH_REMATCH[1]}" | head -n 1)"
    else
        c++filt <<<"$1"
    fi
}
echo
echo "Crashes and stuck runs, by the first two frames beyond the runtimes of the allocation:"
awk -F'\t' '$4 ~ /^(signal|stuck)/ { split($6, F, " < "); print $4 "\t" $5 "\t" F[1] "\t" F[2] }' \
    "$out/runs.tsv" | sort | uniq -c | sort -rn |
    while IFS=$'\t' read -r count_outcome whose first second; do
        echo "$count_outcome $whose: $(name_frame "$first") < $(name_frame "$second")"
    done
echo
echo "Other exit codes, by their line:"
awk -F'\t' '$4 ~ /^exit-/ { print $4 ": " substr($7, 1, 90) }' "$out/runs.tsv" | sort | uniq -c |
    sort -rn
