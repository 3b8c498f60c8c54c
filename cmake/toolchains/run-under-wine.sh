#!/bin/sh
# SPDX-License-Identifier: MIT
# shellcheck source-path=SCRIPTDIR
# Runs a Windows program for CTest: the Wine prefix first, then the program and its arguments.
# Wine's server and services start apart from the program, holding none of its output open (CTest
# would wait for them after every test); they stay three seconds for the next run, then go. The
# first run makes the prefix.
. "$(dirname "$0")/wine-environment.sh"
export WINEPREFIX="$1"
shift
wineserver -p3 </dev/null >/dev/null 2>&1 || true # one may run already
wineboot </dev/null >/dev/null 2>&1
exec wine "$@"
