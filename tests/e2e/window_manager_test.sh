#!/usr/bin/env bash
# The real program under a window manager (openbox) with a sound server: the splash, help and about
# windows are centred on the screen by their outer rectangle, frame and title bar included, to the
# pixel; the game window's client area sits at (37, 178); the two start-up sounds are heard, the
# second about 2 s after the first.
set -u

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../support/sound_server.sh"
e2e_setup "$0" "${1:-}" openbox xprop xwininfo pulseaudio pactl parec pacat od awk

recording_pid=
trap 'stop_recording 2>/dev/null; stop_program; stop_sound_server; e2e_finish' EXIT

start_sound_server || exit 1
start_window_manager 20000 || exit 1

read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')

# The managed window's outer rectangle from its client geometry and the frame the manager reports:
# sets out_x, out_y, out_w, out_h and client_x, client_y, client_w, client_h. Fails while unframed.
read_outer() {
    local extents left right top bottom info
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS = //p')
    IFS=', ' read -r left right top bottom <<<"$extents"
    [ -n "${bottom:-}" ] || return 1
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    grep -q "Map State: IsViewable" <<<"$info" || return 1
    client_x=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    client_y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    client_w=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    client_h=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
    out_x=$((client_x - left)) out_y=$((client_y - top))
    out_w=$((client_w + left + right)) out_h=$((client_h + top + bottom))
}

# Waits up to $2 milliseconds until the window $1 is framed and holds still for a moment.
wait_for_outer() {
    local start last= now
    start=$(now_ms)
    while (( $(now_ms) - start < $2 )); do
        if read_outer "$1"; then
            now="$out_x $out_y $out_w $out_h"
            [ "$now" = "$last" ] && return 0
            last=$now
        fi
        sleep 0.3
    done
    return 1
}

# The edge that centres $2 pixels on $1, rounded as the program turns twips into pixels: half a
# pixel away from zero.
centred() { awk -v screen="$1" -v outer="$2" 'BEGIN { e = (screen - outer) / 2; print (e < 0) ? -int(-e + 0.5) : int(e + 0.5) }'; }

# Checks that the window $2 (named $1) is centred by its outer rectangle.
expect_centred() {
    local name=$1 want_x want_y
    if ! wait_for_outer "$2" 10000; then
        fail "$name: never framed"
        return
    fi
    want_x=$(centred "$screen_w" "$out_w")
    want_y=$(centred "$screen_h" "$out_h")
    echo "$name: outer ${out_w}x${out_h} at ${out_x},${out_y}; centred is ${want_x},${want_y}"
    [ "$out_x" -eq "$want_x" ] || fail "$name: outer left ${out_x}, wanted ${want_x}"
    [ "$out_y" -eq "$want_y" ] || fail "$name: outer top ${out_y}, wanted ${want_y}"
}

focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

# Waits up to $2 milliseconds for the window $1 to be gone or hidden.
wait_until_gone() {
    local start
    start=$(now_ms)
    while (( $(now_ms) - start < $2 )); do
        xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable" || return 0
        sleep 0.1
    done
    return 1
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

# 1. Start-up: its sounds, heard as they play, the game window's client area, the splash window.
# A short latency has the recorder write what it hears at once rather than in seconds-long blocks.
PULSE_LATENCY_MSEC=20 start_recording "$workdir/sound.raw"
# The null output takes about a second to start the first time anything plays: a moment of silence
# starts it, so that the program's sounds are heard when they play.
head -c 1600 /dev/zero | pacat --raw --format=s16le --rate=8000 --channels=1
heard=0 last_loud=-100000 onsets=() seen=
"$program" &
pid=$!
start=$(now_ms)
while (( $(now_ms) - start < 20000 )) && { [ -z "$seen" ] || (( ${#onsets[@]} < 2 )); }; do
    listen "$workdir/sound.raw"
    if [ -z "$seen" ] && [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ]; then
        seen=$(now_ms)
    fi
    sleep 0.03
done
stop_recording
echo "sounding tenths of the recording: $(sounding_tenths "$workdir/sound.raw")"
[ -n "$seen" ] || { echo "FAIL: no window of the program within 20 s"; exit 1; }

# The first sound starts as the first window loads, the title window's about 2 s after it.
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

game=$(wait_for_title "Quillon" 20000) || { echo "FAIL: no game window within 20 s"; exit 1; }
splash=$(wait_for_title "Quillon (For Windows 95 & Later|- Written By Corvale)" 5000)

if wait_for_outer "$game" 10000; then
    # The client area is the window's bottom 151 pixels; the menu bar above it may vary with the font.
    echo "game window: client ${client_w}x${client_h} at ${client_x},${client_y}"
    [ "$client_x" -eq 37 ] || fail "game window: client area left ${client_x}, wanted 37"
    [ "$((client_y + client_h - 151))" -eq 178 ] ||
        fail "game window: client area top $((client_y + client_h - 151)), wanted 178"
else
    fail "game window: never framed"
fi

if [ -n "$splash" ]; then
    expect_centred "splash window" "$splash"
else
    fail "no splash window beside the game window"
fi

# 2. Help (F1), a modal window: centred, then closed with its only button.
focus "$game"
xdotool key F1
if help=$(wait_for_title "Help and Playing Instructions For Orvane \(Win32\)" 10000); then
    expect_centred "help window" "$help"
    focus "$help"
    xdotool key space
    wait_until_gone "$help" 10000 || fail "help window: its button did not close it"
else
    fail "F1 on the game window showed no help window"
fi

# 3. About (F3).
focus "$game"
xdotool key F3
if about=$(wait_for_title "About Orvane For Windows & AppleMac \(Win32 Systems\)" 10000); then
    expect_centred "about window" "$about"
else
    fail "F3 on the game window showed no about window"
fi

report
