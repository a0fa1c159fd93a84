#!/usr/bin/env bash
# Round trips to the X server per opening of the about window (F3) and the help window (F1), from the
# key press read to the window mapped, under a window manager on a virtual screen.
#   bench/opening_round_trips.sh <program> <x_round_trips.so> [manager] [openings]
set -u
program=$(readlink -f "${1:?usage: $(basename "$0") <program> <x_round_trips.so> [manager] [openings]}")
shim=$(readlink -f "${2:?}")
manager=${3:-metacity}
openings=${4:-5}

if [ -z "${INSIDE_SCREEN:-}" ]; then
    INSIDE_SCREEN=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$program" "$shim" "$manager" "$openings"
fi

source "$(dirname "$0")/../tests/e2e/lib.sh"
work=$(mktemp -d)
trap 'kill $pid $wm 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache "$manager" >/dev/null 2>&1 &
wm=$!
sleep 2
X_ROUND_TRIPS_LOG=$work/log LD_PRELOAD=$shim QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
pid=$!

# Round trips from the last key press read before the window's map to the map.
cost() {
    awk -v id="$(printf '0x%x' "$1")" '
        $1 == "key" { key = $2 }
        $1 == "map" && $2 == id { last = $3 - key }
        END { print last }' "$work/log"
}

game=$(wait_for_title "Quillon" 10000) || { echo "no game window"; exit 1; }
sleep 3  # the start-up sounds and timers are over
for title in "About Orvane For Windows & AppleMac \(Win32 Systems\)" "Help and Playing Instructions For Orvane \(Win32\)"; do
    key=F3
    [[ "$title" == Help* ]] && key=F1
    costs=()
    for _ in $(seq "$openings"); do
        xdotool windowactivate --sync "$game" 2>/dev/null || xdotool windowfocus "$game"
        xdotool mousemove --window "$game" 5 5  # twm gives the keys to the window under the pointer
        xdotool key "$key"
        window=$(wait_for_title "$title" 10000) || { echo "$key opened nothing"; exit 1; }
        sleep 0.3
        costs+=("$(cost "$window")")
        xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
        xdotool key space
        for _ in $(seq 50); do xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || break; sleep 0.1; done
    done
    echo "$manager, $key: round trips per opening: ${costs[*]}"
done
