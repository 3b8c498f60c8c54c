#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package twice from the sources as they are, as two machines would: in other
# directories, from files written at other times, under another umask, time zone and locale. The
# two packages must be the same byte for byte, and everything in them dated as the changelog's
# latest entry; then SOURCE_DATE_EPOCH, when set, dates it instead.
#   tests/install/reproducible_test.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build=build/package # where the package preset builds, in each copy

# The files git would commit, uncommitted changes included.
copy_sources() { # into, extra tar options...
    local into=$1; shift
    mkdir -p "$into"
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -c | tar -x -C "$into" "$@"
}
build_package() { # sources
    (cd "$1" && cmake --preset package >/dev/null && cmake --build --preset package >/dev/null)
    local packages=("$1/$build"/package/triangle_*.deb)
    [ ${#packages[@]} -eq 1 ] || { echo "expected one package in $1" >&2; exit 1; }
    echo "${packages[0]}"
}

# Packages are made under umask 022, as Debian's own builds are: CPack gives the package's three
# members the modes the umask leaves. What they hold must not depend on it.
unset SOURCE_DATE_EPOCH
copy_sources "$work/first"
first=$(umask 0022 && build_package "$work/first")
# Checked out now rather than when the files were last written.
copy_sources "$work/second/elsewhere" --touch
second=$(umask 0002 && export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 &&
    build_package "$work/second/elsewhere")
for member in control.tar.gz data.tar.gz; do
    cmp <(ar p "$first" "$member") <(ar p "$second" "$member") || {
        echo "two builds of the same sources gave different packages:"
        diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second")
        diff <(dpkg-deb -I "$first" md5sums) <(dpkg-deb -I "$second" md5sums)
        exit 1
    } >&2
done
(cd "$work/second/elsewhere/$build" && umask 0022 && cpack >/dev/null)
cmp "$first" "$second"

# The members of the package and of its two archives that are not dated Epoch.
not_dated() { # package, epoch
    local day stamp
    day=$(LC_ALL=C date --utc --date="@$2" '+%b %e %H:%M %Y')
    stamp=$(date --utc --date="@$2" '+%F %T')
    TZ=UTC LC_ALL=C ar tv "$1" | grep -vF " $day " || true
    dpkg-deb --ctrl-tarfile "$1" | tar -tv --full-time --utc | grep -vF " $stamp " || true
    dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time --utc | grep -vF " $stamp " || true
}
expect_dated() { # package, epoch, as what
    local undated
    undated=$(not_dated "$1" "$2")
    [ -z "$undated" ] || { echo "not dated as $3:"; echo "$undated"; exit 1; } >&2
}
dpkg-deb --fsys-tarfile "$first" | tar -xO ./usr/share/doc/triangle/changelog.gz | gunzip \
    >"$work/changelog"
released=$(dpkg-parsechangelog -l "$work/changelog" -S Timestamp)
expect_dated "$first" "$released" "the changelog's latest entry"

# A day the release is not: the package is made again from the first build.
epoch=1700000000
(cd "$work/first/$build" && SOURCE_DATE_EPOCH=$epoch cpack >/dev/null)
expect_dated "$first" "$epoch" "SOURCE_DATE_EPOCH=$epoch"
echo "two builds gave the same package, dated as its changelog or SOURCE_DATE_EPOCH"
