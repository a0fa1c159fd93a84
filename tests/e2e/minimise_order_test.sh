#!/usr/bin/env bash
# The credits window, a modal window, minimised under a manager that focuses the game window before
# it unmaps the credits, as some managers do on a busy machine: both windows go and stay gone, both
# come back when the game window is activated, and once the credits are closed the game window has
# the keys again. A few rounds, each with a new credits window.
set -u

source "$(dirname "$0")/lib.sh"
usage="usage: $(basename "$0") <program> <window_probe> <focus_first_manager>"
# The inner run on a virtual screen gets the probe and the manager from the outer one.
window_probe=${window_probe:-$(readlink -f "${2:?$usage}")}
focus_first_manager=${focus_first_manager:-$(readlink -f "${3:?$usage}")}
export window_probe focus_first_manager
e2e_setup "$0" "${1:-}" xwininfo xprop

credits_title="Quillon - Written & Programmed By: Ashgrove \(Corvale\) - Credit's Section"
rounds=5

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }

# Names the credits ($1) and the game window if they are on the screen.
on_screen() {
    local shown=
    viewable "$1" && shown="the credits"
    viewable "$game" && shown="${shown:+$shown and }the game window"
    echo "${shown:-neither window}"
}

# Whether the windows $2... are all shown ($1 = shown) or all gone.
all_are() {
    local want=$1 window
    shift
    for window in "$@"; do
        if viewable "$window"; then [ "$want" = shown ] || return 1; else [ "$want" = gone ] || return 1; fi
    done
}

# Waits up to $1 milliseconds until the windows $3... are all shown ($2 = shown) or all gone.
wait_until() { within "$1" all_are "${@:2}"; }

# Fails unless the windows $2... stay gone for $1 milliseconds.
stay_gone() {
    local start
    start=$(now_ms)
    while (( $(now_ms) - start < $1 )); do
        all_are gone "${@:2}" || return 1
        sleep 0.02
    done
}

# Whether window $1 names the game window as the window it belongs to.
owned() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -q "# $(printf '0x%x' "$game")\$"; }

# Whether the manager has written the line $1 after its first $2 lines.
manager_wrote() { tail -n +"$(($2 + 1))" "$workdir/wm/log" | grep -qx "$1"; }

# Whether window $1 has the keyboard focus. The manager gives it to no window when the focused one
# closes, and names no window active that the program focuses itself.
focused() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }

# Round $1: opens the credits, minimises them, shows the game window again and closes the credits.
# Stops at the first step that goes wrong, as the windows then stand anyhow.
round() {
    local credits seen again
    xdotool windowactivate --sync "$game" key alt+h g
    credits=$(wait_for_title "$credits_title" 5000) || { fail "round $1: Alt+H, G showed no credits"; return 1; }
    # Without an owner the manager focuses no window first.
    within 3000 owned "$credits" || { fail "round $1: the credits name no owner"; return 1; }

    seen=$(wc -l <"$workdir/wm/log")
    xdotool windowminimize "$credits"
    # The program minimises the game window once it has seen the credits go, after the focus the
    # manager gave the game window first: whatever that focus asked of the manager came before.
    if ! within 3000 manager_wrote "minimised $(printf '0x%x' "$game")" "$seen"; then
        fail "round $1: minimising the credits left $(on_screen "$credits") on the screen"
        return 1
    fi
    # A window shown by then was asked back, even where the game window then took it along again.
    if again=$(tail -n +"$((seen + 1))" "$workdir/wm/log" | grep -m 1 '^shown'); then
        fail "round $1: the manager was asked to show a window again as it minimised the credits ($again)"
        return 1
    fi
    if ! stay_gone 500 "$credits" "$game"; then
        fail "round $1: $(on_screen "$credits") came back after the credits were minimised"
        return 1
    fi

    xdotool windowactivate "$game"
    wait_until 3000 shown "$credits" "$game" ||
        { fail "round $1: activating the game window showed $(on_screen "$credits")"; return 1; }

    xdotool windowactivate --sync "$credits" key Return
    wait_until 3000 gone "$credits" || { fail "round $1: Enter did not close the credits"; return 1; }
    within 3000 focused "$game" ||
        { fail "round $1: the game window does not have the keys after the credits closed"; return 1; }
}

start_window_manager 5000 "$focus_first_manager" || exit 1
"$program" &
pid=$!
game=$(wait_for_title "Quillon" 20000) || { echo "FAIL: no game window within 20 s"; exit 1; }

for ((i = 1; i <= rounds; i++)); do
    if ! round "$i"; then
        echo "what the manager did (the game window is $(printf '0x%x' "$game")):"
        cat "$workdir/wm/log"
        break
    fi
done
echo "rounds passed: $((i - 1)) of $rounds"
report
