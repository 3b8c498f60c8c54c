#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds GNU MPFR on mini-gmp, GMP's small C version of what MPFR needs of it, static and in plain
# C, from Debian's own source packages of the versions it ships, into PREFIX (lib/libmpfr.a with
# mini-gmp inside it, include/); for WebAssembly with Emscripten (the page's) or with the machine's
# C compiler (the same library, which the differential test checks against the x87 unit). The
# build runs it (cmake/mpfr_on_mini_gmp.cmake), and it builds again only when what it would build
# differs from what PREFIX holds (the stamp PREFIX/built-with records the flags and the compiler).
#   scripts/build-mpfr.sh PREFIX emscripten|native
# The sources come through a deb-src list of its own in PREFIX, made from the machine's Debian
# archive entries, so that the machine's apt configuration stays as it is.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 PREFIX emscripten|native" >&2; exit 2; }
mkdir -p "$1"
prefix=$(cd "$1" && pwd)
# sed reads the whole of it: head would close the pipe while the compiler still writes, failing it.
case $2 in
emscripten)
    # Built for size: every byte is in the page, and the page's start reads, inflates, validates and
    # compiles each. The construction's arithmetic is exact whatever the optimisation, and the unit
    # tests under Node check it on this very build.
    cflags="-Oz" wrap=(emconfigure) make=(emmake make) compiler=$(emcc --version | sed -n 1p)
    target=(--host=none) ;;
native)
    # Position-independent, as the programs it is linked into are.
    cflags="-O2" wrap=() make=(make) compiler=$(cc --version | sed -n 1p) target=(--with-pic) ;;
*) echo "$0: no such compiler: $2" >&2; exit 2 ;;
esac
stamp="$prefix/built-with"
built_with="mini-gmp cflags=$cflags compiler=$compiler"
[ -f "$prefix/lib/libmpfr.a" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$built_with" ] && exit 0
rm -f "$stamp"

apt="$prefix/apt"
mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial" "$prefix/src"
# Each deb822 entry of Debian's archive (signed by its keyring), for its sources instead.
for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] || continue
    awk -v RS= -v ORS='\n\n' '/debian-archive-keyring/ { sub(/Types: *deb($|\n)/, "Types: deb-src\n"); print }' \
        "$list"
done >"$apt/sources/debian-sources.sources"
[ -s "$apt/sources/debian-sources.sources" ] ||
    { echo "$0: no Debian archive entry in /etc/apt/sources.list.d/*.sources" >&2; exit 1; }
private_apt=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/sources"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
apt-get "${private_apt[@]}" update -qq
# Unpacked afresh each time: objects of other flags left in the trees would be taken as they are.
rm -rf "$prefix/src"/gmp-*/ "$prefix/src"/mpfr4-*/ "$prefix/lib" "$prefix/include"
(cd "$prefix/src" && apt-get "${private_apt[@]}" source -qq gmp mpfr4 >/dev/null)

if [ "$2" = emscripten ]; then
    # Emscripten builds its system libraries into its cache on first use, which it cannot do from
    # within configure's tests.
    printf 'int main(void) { return 0; }\n' >"$prefix/first_use.c"
    emcc "$prefix/first_use.c" -o "$prefix/first_use.js" 2>"$prefix/first-use.log"
fi

# CFLAGS given to configure replace the -O2 -g and warnings it would pick. MPFR compiles mini-gmp
# into its own library.
cd "$prefix/src"/mpfr4-*/
"${wrap[@]}" ./configure "${target[@]}" --enable-static --disable-shared --prefix="$prefix" \
    --with-mini-gmp="$(echo "$prefix"/src/gmp-*/mini-gmp)" CFLAGS="$cflags" \
    >"$prefix/mpfr-configure.log"
"${make[@]}" -j"$(nproc)" >"$prefix/mpfr-build.log"
"${make[@]}" install >>"$prefix/mpfr-build.log"
echo "$built_with" >"$stamp"
echo "MPFR on mini-gmp ($2): $prefix"
