#!/usr/bin/env bash
# The real program from its start-up window on a virtual screen: without a key the game window
# "Quillon" comes up after the two start-up windows' timers, with the splash window beside it; with a
# key on each start-up window it comes up at once.
set -u

source "$(dirname "$0")/lib.sh"
e2e_setup "$0" "${1:-}"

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

# 1. No key: the timers lead to the game window within about 5 s.
"$program" &
pid=$!
start=$(now_ms)
wait_for_size "201x190" 5000 >/dev/null || fail "the start-up window (201 x 190) did not appear"
seen=$(now_ms)  # a slow machine's loading time is not the timers' fault
if wait_for_title "Quillon" 10000 >/dev/null; then
    took=$(( $(now_ms) - start ))
    echo "game window up after ${took} ms without a key"
    (( $(now_ms) - seen < 6500 )) || fail "the game window took ${took} ms"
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
    if title=$(wait_for_size "348x248" 1500); then
        xdotool windowfocus --sync "$title" 2>/dev/null || xdotool windowfocus "$title"
        start=$(now_ms)
        xdotool key Return
        if wait_for_title "Quillon" 1500 >/dev/null; then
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

report
