#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts Triangle under a headless Weston, as a Wayland desktop session would, and checks that it
# opens its window natively (title, maximise request, a frame on screen) under the app id of its
# menu entry, so that the shell ties the window to the entry, then that it ends cleanly, exit code
# 0, when the session asks it to. A library to preload into the program may follow.
#   smoke.sh PROGRAM DESKTOP_ENTRY [PRELOAD]
set -euo pipefail
program=$1
preload=${3:-}
# The entry's id is its file name without ".desktop".
app_id=$(basename "$2" .desktop)

runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'kill $weston 2>/dev/null || true; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

weston --backend=headless-backend.so --socket=wayland-triangle --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston=$!
wait_for() { # seconds, command...
    local deadline=$((SECONDS + $1)); shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}
wait_for 10 test -S "$runtime/wayland-triangle" || { cat "$runtime/weston.log"; exit 1; }

log=$runtime/client.log
# Under the sanitizers: whole stacks, so that leak suppressions naming system libraries match.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
# A preloaded library comes before the sanitizers' runtime, which is then told not to mind.
[ -z "$preload" ] || [ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-triangle \
    WAYLAND_DEBUG=1 ${preload:+LD_PRELOAD="$preload"} "$program" >"$log" 2>&1 &
client=$!

shown() {
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Triangle")' "$log" &&
        grep -o 'xdg_toplevel@[0-9]*\.set_app_id(".*")' "$log" | grep -qF "(\"$app_id\")" &&
        grep -q 'xdg_toplevel@[0-9]*\.set_maximized()' "$log" &&
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$log" &&
        grep -q 'ack_configure' "$log"
}
if ! wait_for 10 shown; then
    echo "the window did not open under Wayland as $app_id:"
    grep -v '^\[' "$log" || true
    grep -o 'xdg_toplevel@[0-9]*\.set_app_id(.*)' "$log" || echo "(no app id set)"
    exit 1
fi

kill -TERM $client
wait_for 5 sh -c "! kill -0 $client 2>/dev/null" || { echo "still running after SIGTERM"; exit 1; }
status=0
wait $client || status=$?
[ $status -eq 0 ] || { echo "exit code $status"; grep -v '^\[' "$log"; exit 1; }
echo "opened natively under Wayland as $app_id and ended cleanly"
