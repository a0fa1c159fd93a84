#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line and ends with status 1.
set -u

source "$(dirname "$0")/lib.sh"
program=${1:?usage: $(basename "$0") <program>}

check() {  # name, then the environment changes for the program
    local name=$1 output status
    shift
    output=$(env "$@" timeout -k 2 20 "$program" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 1 ] || fail "$name: exit status $status, wanted 1"
    [ "$output" = "quillon: no display could be opened" ] || fail "$name: said \"$output\""
}

check "no DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "a DISPLAY nobody serves" -u WAYLAND_DISPLAY DISPLAY=:97 QT_QPA_PLATFORM=xcb

report
