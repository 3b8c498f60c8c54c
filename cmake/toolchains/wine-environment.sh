# SPDX-License-Identifier: MIT
# shellcheck shell=sh
# The environment of every Wine process the tests and the benchmarks start, for the scripts that
# start them to source: no debugging channels, which cost time and fill standard error; no .NET
# or HTML engine, whose installers a new prefix would offer in a dialog; and no menu builder,
# which would write menu entries and file types of the prefix's programs into the desktop's own.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
