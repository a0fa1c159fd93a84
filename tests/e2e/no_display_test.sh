#!/usr/bin/env bash
# Where its platform cannot start, the program says what failed in its own name and ends at once
# with status 1: in one line when no display can be opened, else in the platform's own words.
set -u

source "$(dirname "$0")/lib.sh"
program=${1:?usage: $(basename "$0") <program>}
command -v xvfb-run >/dev/null || { echo "FAIL: xvfb-run is missing"; exit 1; }

no_display="quillon: no display could be opened"
# Qt's warning naming the plugin, then the first line of its fatal message without the plugin list.
unknown_platform='quillon: Could not find the Qt platform plugin "nosuchplatform" in ""
quillon: This application failed to start because no Qt platform plugin could be initialized. Reinstalling the application may fix this problem.'

check() {  # name, the whole error output wanted, a virtual screen to run in or "", environment changes
    local name=$1 wanted=$2 screen=$3 output status
    shift 3
    # shellcheck disable=SC2086  # the screen's command is words, or none
    output=$($screen env -u QT_QPA_PLATFORM_PLUGIN_PATH "$@" timeout -k 1 5 "$program" 2>&1 >/dev/null)
    status=$?
    case $status in
        1) ;;
        124 | 137) fail "$name: still running after 5 s" ;;
        *) fail "$name: exit status $status, wanted 1" ;;
    esac
    [ "$output" = "$wanted" ] || fail "$name: said \"$output\""
}

#     name                      wanted               screen         environment
check "no DISPLAY"              "$no_display"        ""             -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "a DISPLAY nobody serves" "$no_display"        ""             -u WAYLAND_DISPLAY DISPLAY=:97 QT_QPA_PLATFORM=xcb
check "an unknown platform"     "$unknown_platform"  "xvfb-run -a"  -u WAYLAND_DISPLAY QT_QPA_PLATFORM=nosuchplatform

report
