#!/usr/bin/env bash
# The real program from its start-up window on a virtual screen: without a key the game window
# "Quillon" comes up after the two start-up windows' timers, with the splash window beside it; with a
# key on each start-up window it comes up at once.
set -u

program=${1:?usage: startup_test.sh <program>}
for tool in xvfb-run xdotool timeout; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done
[ -x "$program" ] || { echo "FAIL: $program is not a program"; exit 1; }

if [ -z "${QUILLON_E2E_INNER:-}" ]; then
    export QUILLON_E2E_INNER=1
    exec timeout -k 5 120 xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$program"
fi

# From here on: inside the virtual screen.
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORM_PLUGIN_PATH
pid=
stop_program() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null
        sleep 0.5
        kill -9 "$pid" 2>/dev/null
    fi
    wait 2>/dev/null
    pid=
}
trap stop_program EXIT

now_ms() { date +%s%3N; }

# Waits up to $2 milliseconds for a visible window whose title matches $1 exactly; prints its id.
wait_for_title() {
    local title=$1 limit=$2 start id
    start=$(now_ms)
    while (( $(now_ms) - start < limit )); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Waits up to $2 milliseconds for a visible window of the program with the size $1 (WxH); prints its id.
wait_for_size() {
    local size=$1 limit=$2 start id
    start=$(now_ms)
    while (( $(now_ms) - start < limit )); do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: ${size}\$"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

splash_beside_game() {
    wait_for_title "Quillon - Written By Corvale" 2000 >/dev/null ||
        wait_for_title "Quillon For Windows 95 & Later" 500 >/dev/null
}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

workdir=$(mktemp -d)
cd "$workdir" || exit 1  # the program finds its sounds beside itself, not in the current folder

# 1. No key: the timers lead to the game window within about 5 s.
"$program" &
pid=$!
start=$(now_ms)
wait_for_size "201x190" 3000 >/dev/null || fail "the start-up window (201 x 190) did not appear"
if wait_for_title "Quillon" 10000 >/dev/null; then
    took=$(( $(now_ms) - start ))
    echo "game window up after ${took} ms without a key"
    (( took < 6500 )) || fail "the game window took ${took} ms"
    (( took > 3500 )) || fail "the game window came up after ${took} ms, before both timers"
    splash_beside_game || fail "no splash window beside the game window"
    wait_for_size "201x190" 300 >/dev/null && fail "the start-up window is still open"
    wait_for_size "348x248" 300 >/dev/null && fail "the title window is still open"
else
    fail "no game window within 10 s"
fi
stop_program

# 2. A key on each start-up window: each hands over at once.
"$program" &
pid=$!
if logo=$(wait_for_size "201x190" 5000); then
    xdotool windowfocus --sync "$logo" 2>/dev/null || xdotool windowfocus "$logo"
    xdotool key space
    if title=$(wait_for_size "348x248" 1000); then
        xdotool windowfocus --sync "$title" 2>/dev/null || xdotool windowfocus "$title"
        start=$(now_ms)
        xdotool key Return
        if wait_for_title "Quillon" 1200 >/dev/null; then
            echo "game window up $(( $(now_ms) - start )) ms after the key on the title window"
            splash_beside_game || fail "no splash window beside the game window after the keys"
        else
            fail "a key on the title window did not bring the game window at once"
        fi
    else
        fail "a key on the start-up window did not bring the title window at once"
    fi
else
    fail "the start-up window did not appear"
fi
stop_program

cd / && rm -rf "$workdir"
if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "PASS"
