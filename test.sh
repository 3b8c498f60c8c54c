#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test in a release and a sanitizer build,
# and then everything else below.
#   ./test.sh [--quick]
# --quick stops after the release and sanitizer suites, for the edit-build-test loop.
set -euo pipefail
cd "$(dirname "$0")"

quick=false
case ${1:-} in
--quick) quick=true ;;
"") ;;
*) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac

# Heads each stage, and says what the one before it took: the costs that docs/testing.md gives.
stage_name="" stage_start=$SECONDS
stage() {
    [ -z "$stage_name" ] || echo "== $stage_name took $((SECONDS - stage_start)) s"
    stage_name=$1 stage_start=$SECONDS
    [ -z "$stage_name" ] || echo "== $stage_name"
}
trap '[ $? -ne 0 ] || stage ""' EXIT

stage "packages"
mapfile -t packages < <(grep -hv '^#' scripts/build-packages.txt scripts/test-packages.txt)
scripts/ensure-packages.sh "${packages[@]}"

# Configures, builds and tests each preset given, through its workflow.
workflows() {
    local preset
    for preset; do
        stage "$preset"
        cmake --workflow --preset "$preset"
    done
}
workflows release sanitize
if $quick; then
    echo "quick: the release and sanitizer suites passed; ./test.sh runs everything"
    exit 0
fi

# The Debian package: lintian finds nothing in it, two builds of it are the same bytes, and it is
# installed, used once on a real X server and removed again. Lintian fails on any tag the package
# does not override with its reason.
stage package
cmake --build --preset release --target package >/dev/null
lintian --pedantic --display-info --fail-on error,warning,info,pedantic build/release/package/triangle_*.deb
echo "lintian: no tags"
tests/install/reproducible_test.sh
build/release/tests/install/package_test

# The MPFR path, with the differential test against the x87 unit, on the system's MPFR and on the
# page's (MPFR on mini-gmp, built natively), then the construction core and
# its unit tests cross-built for ARM64 (MPFR, run under qemu-user), then the whole Windows build
# (x87, MinGW-w64), its unit tests and end-to-end tests under Wine, these driven by the harness of
# a host build that the Windows build makes.
stage "packages of the cross builds"
mapfile -t packages < <(grep -hv '^#' scripts/portable-packages.txt scripts/windows-packages.txt)
scripts/ensure-packages.sh "${packages[@]}"
workflows release-mpfr sanitize-mpfr mini-gmp cross-arm64 windows

# The browser: the construction and the page in WebAssembly, the unit tests under Node and the
# page in Chromium, Firefox ESR and WebKitGTK, compared with the pictures of a host build's
# construction.
stage "packages of the web build"
mapfile -t packages < <(grep -hv '^#' scripts/web-packages.txt)
scripts/ensure-packages.sh "${packages[@]}"
workflows web

stage "clang, and fuzzing the press cycle"
cmake --workflow --preset fuzz
findings=build/fuzz/findings
work_corpus=build/fuzz/corpus
mkdir -p "$findings" "$work_corpus"
cp tests/fuzz/corpus/* "$work_corpus"/
build/fuzz/tests/fuzz/press_sequence_fuzz -max_total_time="${TRIANGLE_FUZZ_SECONDS:-60}" \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$findings/" \
    "$work_corpus" tests/fuzz/corpus 2>&1 | tail -n 12

# The benchmarks keep working: a quick run fails unless it produces every figure, those under Wine
# included, from the Windows build made above. No timing is judged.
stage "bench --quick --windows --web"
./bench.sh --quick --windows --web
