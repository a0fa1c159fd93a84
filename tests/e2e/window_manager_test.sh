#!/usr/bin/env bash
# The real program under the window managers players use, one row each on a virtual screen of its
# own: the start-up leaves the game window above the splash and active; the splash, help and about
# windows stand centred on the screen by their outer rectangle, frame and title bar included, from
# the moment they are mapped; the client areas of the start-up window, the game window and the
# custom dialog sit at (201, 116), (37, 178) and (287, 176), in the program's own pixels, whatever
# frame the manager draws around them. The about window and the splash are stacked with the game
# window like any windows, and F3 and F4 bring them back from minimised. Under openbox a sound
# server also hears the two start-up sounds, the second about 2 s after the first. Where a row quits
# the manager, the about window opened next stands centred by its bare client area.
set -u

# starts: how often the program starts for the check of the front after start-up; mutter settles
# that by a race that the program can lose now and then.
#     manager   scale  sounds  quit  starts
rows=(
    "openbox    1      sounds  -     1"
    "metacity   1      -       quit  1"
    "fluxbox    1      -       -     1"
    "twm        1      -       -     1"
    "mutter     1      -       -     3"
    "openbox    2      -       quit  1"
)

source "$(dirname "$0")/lib.sh"
# The inner runs on a virtual screen get the probe from the outer one.
window_probe=${window_probe:-$(readlink -f "${2:?usage: $(basename "$0") <program> <window_probe>}")}
export window_probe

# Without a row: every row, each in its own run of this script on its own virtual screen.
if [ -z "${QUILLON_WM_ROW:-}" ]; then
    for row in "${rows[@]}"; do
        echo "== $row"
        row_start=$(now_ms)
        QUILLON_WM_ROW=$row bash "$0" "$1" "$window_probe" || failures=$((failures + 1))
        echo "(the row ran for $(($(now_ms) - row_start)) ms)"
    done
    report
    exit
fi

read -r manager scale sounds quit starts <<<"$QUILLON_WM_ROW"
starts=${starts:-1}
# mutter manages an X display only when asked to, and needs a session bus.
manager_args=()
[ "$manager" = mutter ] && manager_args=(--x11 --replace) session_bus=1
source "$(dirname "$0")/../support/sound_server.sh"
e2e_setup "$0" "${1:-}" "$manager" xprop xwininfo pulseaudio pactl parec pacat od awk
export QT_SCALE_FACTOR=$scale

recording_pid=
trap 'stop_recording 2>/dev/null; stop_program; stop_sound_server; e2e_finish' EXIT

start_sound_server || exit 1
start_window_manager 20000 "$manager" "${manager_args[@]}" || exit 1

read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')

# Watches the window titled $2 (named $1) from its map on while the command $3... opens it, and
# checks it; sets shown_id and says how long it took from the command to the window shown.
open_and_watch() {
    local name=$1 title=$2 before shown_ms
    shift 2
    shown_id=
    start_watch "$title" 400 || fail "$name: window_probe watch did not start"
    before=$(now_ms)
    "$@"
    end_watch "$workdir/watch"
    read -r _ shown_ms shown_id < <(grep '^shown ' "$workdir/watch")
    if [ -n "${shown_ms:-}" ]; then
        echo "$name: shown $((shown_ms - before)) ms after the key"
    fi
    expect_centred_from_map "$name" "$workdir/watch"
}

focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

# Whether the window $1 shows: mapped, and not minimised by a manager that keeps its minimised
# windows mapped and hides them itself (mutter).
shows() {
    xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable" &&
        ! xprop -id "$1" WM_STATE 2>/dev/null | grep -q "window state: Iconic"
}

hidden() { ! shows "$1"; }

# Waits up to $2 milliseconds for the window $1 to be gone, hidden or minimised.
wait_until_gone() { within "$2" hidden "$1"; }

# Expects none of the windows $3... to show over the next $2 milliseconds; $1 says when.
expect_stays_gone() {
    local when=$1 limit=$2 start window
    shift 2
    start=$(now_ms)
    while (( $(now_ms) - start < limit )); do
        for window in "$@"; do
            shows "$window" && { fail "$when: $(xdotool getwindowname "$window") shows again"; return; }
        done
        sleep 0.05
    done
}

# Waits up to $2 milliseconds for the window $1 to be shown.
wait_until_shown() { within "$2" shows "$1"; }

# Presses Enter on window $2 (named $1), its button having the focus, and expects it gone; where it
# stays, Space closes it, so that the steps after it still show what they check.
expect_enter_closes() {
    focus "$2"
    xdotool key Return
    wait_until_gone "$2" 3000 && return
    fail "$1: Enter on its focused button did not close it"
    xdotool key space
    wait_until_gone "$2" 3000
}

# Expects window $2 to be the active one after window $1 closed, where the manager names it.
expect_active() {
    expect_activated "$1: after it closed" "$2"
}

# Expects window $2 to be the active one within 5 s, where the manager names it; $1 says when.
expect_activated() {
    local active start
    [ "$manager" = twm ] && return 0
    start=$(now_ms)
    while (( $(now_ms) - start < 5000 )); do
        active=$(xdotool getactivewindow 2>/dev/null)
        [ "$active" = "$2" ] && return 0
        sleep 0.05
    done
    fail "$1, the active window is ${active:-none} ($(xdotool getwindowname "${active:-0}" 2>/dev/null)), not $2"
}

# Expects window $2 above the windows $3... on the screen within 5 s, as their frames stand in the
# window tree; $1 says when.
expect_on_top() {
    local when=$1 top=$2 order start
    shift 2
    start=$(now_ms)
    while (( $(now_ms) - start < 5000 )); do
        order=$("$window_probe" stacking "$@" "$top") && [ "${order##* }" = "$top" ] && return 0
        sleep 0.05
    done
    fail "$when, $(xdotool getwindowname "$top") is not on top; from the lowest up:$(names "$order")"
}

# The titles of the windows $1 (ids between spaces).
names() {
    local window
    for window in $1; do printf ' "%s"' "$(xdotool getwindowname "$window" 2>/dev/null)"; done
}

# Expects start $1, left alone, to end with the game window above the splash and, where the manager
# names an active window, active. The two come moments apart, and a manager may put the splash in
# front for a moment or for good: the order counts once it has held for 1.5 s, within 10 s.
expect_game_in_front() {
    local start held='' order active
    start=$(now_ms)
    while (( $(now_ms) - start < 10000 )); do
        order=$("$window_probe" stacking "$splash" "$game" 2>/dev/null)
        active=$(xdotool getactivewindow 2>/dev/null)
        if [ "${order##* }" = "$game" ] && { [ "$manager" = twm ] || [ "$active" = "$game" ]; }; then
            held=${held:-$(now_ms)}
            (( $(now_ms) - held >= 1500 )) && { echo "after start $1: the game window in front"; return; }
        else
            held=
        fi
        sleep 0.05
    done
    fail "after start $1, the game window is not in front; from the lowest up:$(names "$order"), active:$(
        [ -n "$active" ] && names "$active" || echo " none")"
}

# Window $2 (named $1) minimised, pressing $3 in the game window brings it back, above the game
# window and window $4, and active. Most managers minimise on request a window that offers no
# minimise box; one that offers it must.
expect_brought_back() {
    local name=$1 window=$2 key=$3 other=$4
    xdotool windowminimize "$window"
    if ! wait_until_gone "$window" 2000; then
        [[ "$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)" == *_NET_WM_ACTION_MINIMIZE* ]] &&
            fail "$name: not minimised"
        return
    fi
    focus "$game"
    xdotool key "$key"
    if ! wait_until_shown "$window" 3000; then
        fail "$name: $key in the game window left it minimised"
        return
    fi
    expect_on_top "$name: after $key" "$window" "$game" "$other"
    expect_activated "$name: after $key" "$window"
    echo "$name: minimised, then shown again by $key"
}

# Where the manager offers to minimise modal window $1, minimising it minimises the game window with
# it, and showing the game window again brings both back.
expect_minimised_together() {
    local window before=$failures
    [[ "$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)" == *_NET_WM_ACTION_MINIMIZE* ]] || return 0
    xdotool windowminimize "$1"
    for window in "$1" "$game"; do
        wait_until_gone "$window" 3000 || fail "modal window minimised: $(xdotool getwindowname "$window") still shows"
    done
    # Gone for a moment is not enough: a focus the manager moves on the way may have the program ask
    # for the modal window back. Once the program has handled what came, neither comes back.
    "$window_probe" ping "$game" || fail "modal window minimised: the program answered nothing"
    expect_stays_gone "modal window minimised" 500 "$1" "$game"
    xdotool windowactivate "$game" 2>/dev/null
    for window in "$1" "$game"; do
        wait_until_shown "$window" 3000 ||
            fail "game window shown again: $(xdotool getwindowname "$window") stays minimised"
    done
    (( failures == before )) && echo "$(xdotool getwindowname "$1"): minimised and shown again with the game window"
}

replay_title="Ashgrove's Quillon For Windows!"

# Presses the squares of the Beginner field one after the other until a mine goes off; prints the
# replay question's window. Presses that follow the mine wait behind the loss sound, and the modal
# question then keeps them from the game window.
lose_a_game() {
    local row column id
    for row in 0 1 2 3 4 5 6 7; do
        for column in 0 1 2 3 4 5 6 7; do
            xdotool mousemove $(((37 + 16 * column + 8) * scale)) $(((178 + 16 * row + 8) * scale)) click 1
            id=$(xdotool search --onlyvisible --name "^${replay_title}\$" 2>/dev/null | head -n 1)
            [ -n "$id" ] && { echo "$id"; return 0; }
        done
    done
    wait_for_title "$replay_title" 5000
}

# Expects the replay question up and the program running once the program has handled $1.
expect_still_asking() {
    if ! "$window_probe" ping "$game" 2>/dev/null; then
        kill -0 "$pid" 2>/dev/null || { fail "replay question: $1 ended the program"; return; }
        fail "replay question: the program answered nothing after $1"
    fi
    xwininfo -id "$box" 2>/dev/null | grep -q "Map State: IsViewable" || fail "replay question: $1 closed it"
}

# Looks at what reached the recording $1 since byte $heard (updated); when it holds a loud sample
# after at least 300 ms without one, notes the time as the start of a sound in onsets.
listen() {
    local size now
    size=$(stat -c %s "$1" 2>/dev/null) || return 0
    size=$((size / 2 * 2))
    (( size > heard )) || return 0
    now=$(now_ms)
    if od -An -v -td2 -j "$heard" -N $((size - heard)) "$1" |
        awk '{ for (i = 1; i <= NF; i++) if ($i > 300 || $i < -300) { loud = 1; exit } } END { exit !loud }'; then
        (( now - last_loud >= 300 )) && onsets+=("$now")
        last_loud=$now
    fi
    heard=$size
}

# 1. Start-up: the game window in front; its sounds, heard as they play; the splash window watched
# from its map on. Where the row asks for more starts, the program starts and stops before.
splash_title="Quillon (For Windows 95 & Later|- Written By Corvale)"
for ((round = 1; round < starts; round++)); do
    "$program" &
    pid=$!
    if game=$(wait_for_title "Quillon" 20000) && splash=$(wait_for_title "$splash_title" 5000); then
        expect_game_in_front "$round of $starts"
    else
        fail "start $round of $starts: no game window and splash within 20 s"
    fi
    stop_program
done
# A short latency has the recorder write what it hears at once rather than in seconds-long blocks.
PULSE_LATENCY_MSEC=20 start_recording "$workdir/sound.raw"
# The null output takes about a second to start the first time anything plays: a moment of silence
# starts it, so that the program's sounds are heard when they play.
head -c 1600 /dev/zero | pacat --raw --format=s16le --rate=8000 --channels=1
start_watch "$splash_title" 400 || fail "splash window: window_probe watch did not start"
heard=0 last_loud=-100000 onsets=() seen=
"$program" &
pid=$!
start=$(now_ms)
while (( $(now_ms) - start < 20000 )) && { [ -z "$seen" ] || (( ${#onsets[@]} < 2 )); }; do
    listen "$workdir/sound.raw"
    if [ -z "$seen" ] && first=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) &&
        [ -n "$first" ]; then
        seen=$(now_ms)
        expect_client "start-up window" "$first" 201 116
    fi
    [ "$sounds" = sounds ] || [ -z "$seen" ] || break
    sleep 0.03
done
stop_recording
[ -n "$seen" ] || { echo "FAIL: no window of the program within 20 s"; exit 1; }

if [ "$sounds" = sounds ]; then
    # The first sound starts as the first window loads, the title window's about 2 s after it.
    echo "sounding tenths of the recording: $(sounding_tenths "$workdir/sound.raw")"
    echo "first window after $((seen - start)) ms; sounds began after:$(for t in "${onsets[@]}"; do printf ' %d ms' $((t - start)); done)"
    if (( ${#onsets[@]} == 0 )); then
        fail "no start-up sound was heard"
    else
        (( onsets[0] - seen <= 1000 )) || fail "the first sound began $((onsets[0] - seen)) ms after the first window"
        if (( ${#onsets[@]} < 2 )); then
            fail "the title window's sound was not heard"
        else
            gap=$((onsets[1] - onsets[0]))
            (( gap >= 1500 && gap <= 3500 )) || fail "the title window's sound began ${gap} ms after the first"
        fi
    fi
fi

end_watch "$workdir/splash"
expect_centred_from_map "splash window" "$workdir/splash"
read -r _ _ splash < <(grep '^shown ' "$workdir/splash")

game=$(wait_for_title "Quillon" 20000) || { echo "FAIL: no game window within 20 s"; exit 1; }
[ -n "${splash:-}" ] && expect_game_in_front "$starts of $starts"
# Once the program answers, it has placed the window for the frame its manager drew.
"$window_probe" ping "$game" || fail "game window: the program answered nothing"
# The client area is the window's bottom 151 pixels; the menu bar above it may vary with the font.
expect_client "game window" "$game" 37 178 151

# 2. About (F3), modeless: it stays open beside the game while the modal windows come and go.
focus "$game"
about_title="About Orvane For Windows & AppleMac \(Win32 Systems\)"
help_title="Help and Playing Instructions For Orvane \(Win32\)"
open_and_watch "about window" "$about_title" xdotool key F3
about=$shown_id

# 3. The about window and the splash stand beside the game window: the game window activated comes
# to the front, and F4 brings the open splash to the front of both. Minimised, each comes back with
# its key.
if [ -n "$about" ] && [ -n "${splash:-}" ]; then
    focus "$game"
    xdotool windowraise "$game"
    expect_on_top "game window activated beside the about window" "$game" "$about"
    xdotool key F4
    expect_on_top "after F4" "$splash" "$game" "$about"
    expect_activated "after F4" "$splash"
    expect_brought_back "about window" "$about" F3 "$splash"
    expect_brought_back "splash" "$splash" F4 "$about"
fi

# 4. Help (F1), a modal window, closed by Enter on its button, which has the focus. The game window
# takes the keys again without a click, though the about window is open: F1 opens help once more.
# twm gives the keys to the window under the pointer, so there F1 goes where the pointer is.
focus "$game"
open_and_watch "help window" "$help_title" xdotool key F1
if [ -n "$shown_id" ]; then
    expect_enter_closes "help window" "$shown_id"
    expect_active "help window" "$game"
    if [ "$manager" != twm ]; then
        xdotool key F1
        if help=$(wait_for_title "$help_title" 3000); then
            expect_enter_closes "help window, opened again" "$help"
        else
            fail "help window: F1 after it closed did not reach the game window"
        fi
    fi
fi

# 5. Credits from the Help menu, a modal window with a minimise box: it goes and comes back with
# the game window, and Enter on CLOSE, which has the focus, closes it.
focus "$game"
xdotool key alt+h g
if credits=$(wait_for_title "Quillon - Written & Programmed By: Ashgrove \(Corvale\) - Credit's Section" 5000); then
    expect_minimised_together "$credits"
    expect_enter_closes "credits window" "$credits"
    expect_active "credits window" "$game"
else
    fail "Alt+H, G on the game window showed no credits window"
fi

# 6. The custom dialog from the Game menu, placed by its client area; Esc closes it.
focus "$game"
xdotool key alt+g c
if dialog=$(wait_for_title "Custom MineField" 10000); then
    "$window_probe" ping "$dialog" || fail "custom dialog: the program answered nothing"
    expect_client "custom dialog" "$dialog" 287 176
    expect_minimised_together "$dialog"
    focus "$dialog"
    xdotool key Escape
    wait_until_gone "$dialog" 5000 || fail "custom dialog: Esc did not close it"
    expect_active "custom dialog" "$game"
else
    fail "Alt+G, C on the game window showed no custom dialog"
fi

# 7. About: Enter on its OK, which has the focus, closes it.
if [ -n "$about" ]; then
    expect_enter_closes "about window" "$about"
fi

# 8. A lost game. The replay question is answered by Yes or No alone: Esc and a close request leave
# it up and the program running, and the manager is asked to offer no close. Yes plays on where
# the row goes on without its manager; elsewhere No, Tab and Enter from Yes, ends the program.
focus "$game"
if box=$(lose_a_game); then
    focus "$box"
    actions=$(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
    echo "replay question: ${actions:-no allowed actions named}"
    # Openbox offers to close any window, whatever it asks; the program refuses the request.
    [ "$manager" != openbox ] && [[ "$actions" == *_NET_WM_ACTION_CLOSE* ]] &&
        fail "replay question: $manager offers to close it"
    xdotool key Escape
    expect_still_asking "Esc"
    "$window_probe" close "$box"
    expect_still_asking "a close request"
    focus "$box"
    if [ "$quit" = quit ]; then
        xdotool key Return
        wait_until_gone "$box" 5000 || fail "replay question: Yes did not answer it"
        kill -0 "$pid" 2>/dev/null || fail "replay question: the program ended after Yes"
    else
        xdotool key Tab Return
        wait_until_ended 10000 || fail "replay question: No did not end the program"
    fi
else
    fail "no replay question after pressing every square of the field"
fi

# 9. The manager quits. The server puts the windows it framed back on the root window bare, though
# the frame it named stays on them; the about window, opened again, is centred by its client area.
if [ "$quit" = quit ] && kill -0 "$pid" 2>/dev/null; then
    quit_start=$(now_ms)
    kill "$wm_pid"
    wait "$wm_pid" 2>/dev/null
    wm_pid=
    until ! "$window_probe" managed || (( $(now_ms) - quit_start > 5000 )); do sleep 0.05; done
    "$window_probe" managed && fail "$manager still manages after it was stopped"
    echo "game window after $manager quit:$(xprop -id "$game" _NET_FRAME_EXTENTS | cut -d= -f2)"
    # No manager moves the focus now.
    xdotool windowfocus "$game"
    open_and_watch "about window after $manager quit" "$about_title" xdotool key F3
    echo "quitting and opening again took $(($(now_ms) - quit_start)) ms"
fi

report
