#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds GMP and GNU MPFR for WebAssembly, static and in plain C, from Debian's own source packages
# of the versions it ships, into PREFIX (lib/, include/); the web build runs it
# (cmake/wasm_mpfr.cmake), and it builds again only when what it would build differs from what
# PREFIX holds (the stamp PREFIX/built-with records the flags and Emscripten's version).
#   scripts/build-wasm-mpfr.sh PREFIX
# The sources come through a deb-src list of its own in PREFIX, made from the machine's Debian
# archive entries, so that the machine's apt configuration stays as it is.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
mkdir -p "$1"
prefix=$(cd "$1" && pwd)
# Built for size: every byte of the two is in the page, and the page's start reads, inflates,
# validates and compiles each. The construction's arithmetic is exact whatever the optimisation,
# and the unit tests under Node check it on this very build.
cflags="-Oz"
stamp="$prefix/built-with"
# sed reads the whole of it: head would close the pipe while emcc still writes, failing it.
built_with="cflags=$cflags emcc=$(emcc --version | sed -n 1p)"
[ -f "$prefix/lib/libmpfr.a" ] && [ -f "$prefix/lib/libgmp.a" ] &&
    [ "$(cat "$stamp" 2>/dev/null)" = "$built_with" ] && exit 0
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

# Emscripten builds its system libraries into its cache on first use, which it cannot do from
# within configure's tests.
printf 'int main(void) { return 0; }\n' >"$prefix/first_use.c"
emcc "$prefix/first_use.c" -o "$prefix/first_use.js" 2>"$prefix/first-use.log"

jobs=$(nproc)
# CFLAGS given to configure replace the -O2 each would pick (MPFR's also carries -g and warnings).
configure=(emconfigure ./configure --host=none --disable-assembly --enable-static --disable-shared
    --prefix="$prefix" CFLAGS="$cflags")

cd "$prefix/src"/gmp-*/
# Debian's tarball leaves the manual out, which configure still makes a Makefile for.
mkdir -p doc
[ -f doc/Makefile.in ] || printf 'all install check clean distclean:\n\t@:\n' >doc/Makefile.in
"${configure[@]}" >"$prefix/gmp-configure.log"
emmake make -j"$jobs" >"$prefix/gmp-build.log"
emmake make install >>"$prefix/gmp-build.log"

cd "$prefix/src"/mpfr4-*/
"${configure[@]}" --with-gmp="$prefix" >"$prefix/mpfr-configure.log"
emmake make -j"$jobs" >"$prefix/mpfr-build.log"
emmake make install >>"$prefix/mpfr-build.log"
echo "$built_with" >"$stamp"
echo "GMP and MPFR for WebAssembly: $prefix"
