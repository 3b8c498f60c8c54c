#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs those of the given Debian packages that are missing, as root or through sudo. Where
# another package manager (unattended upgrades, say) holds apt's locks, it says so and waits for
# them, up to TRIANGLE_APT_LOCK_WAIT seconds (600).
set -euo pipefail

missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
deadline=$((SECONDS + ${TRIANGLE_APT_LOCK_WAIT:-600}))

# Says once who holds one of apt's locks, and waits until none does or the time is up.
said=false
wait_for_locks() {
    local holder
    while holder=$(lslocks --noheadings --output COMMAND,PID,PATH 2>/dev/null |
        awk '$3 ~ "^/var/lib/(dpkg/lock(-frontend)?|apt/lists/lock)$" { print $1 " (process " $2 ")"; exit }') &&
        [ -n "$holder" ] && ((SECONDS < deadline)); do
        $said || echo "Waiting for $holder to let go of the package manager's lock" \
            "(up to $((deadline - SECONDS)) s)"
        said=true
        sleep 2
    done
}

# apt-get update does not wait for the lists' lock itself: it is tried again while another holds it.
update() {
    local log
    log=$(mktemp)
    trap 'rm -f "$log"' RETURN
    until "${sudo[@]}" apt-get update -qq 2>"$log"; do
        grep -q 'Could not get lock' "$log" && ((SECONDS < deadline)) || { cat "$log" >&2; return 1; }
        wait_for_locks
    done
    cat "$log" >&2
}

# A package of another architecture (libfoo:arm64) needs that architecture known to dpkg first.
for package in "${missing[@]}"; do
    [[ $package == *:* ]] || continue
    dpkg --print-foreign-architectures | grep -qx "${package#*:}" ||
        "${sudo[@]}" dpkg --add-architecture "${package#*:}"
done
wait_for_locks
update
wait_for_locks
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "${missing[@]}"
