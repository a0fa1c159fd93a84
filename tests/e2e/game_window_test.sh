#!/usr/bin/env bash
# The real game window on a virtual screen: a Beginner client area of 128 x 151 pixels showing the
# covered field and its whole status line; a right click shows the flag tile and a left click opens
# a square, both checked pixel for pixel on a screenshot; a level restores a window resized from
# outside.
set -u

source "$(dirname "$0")/lib.sh"
e2e_setup "$0" "${1:-}" import convert

# Window position and size: sets win_x, win_y, win_w, win_h.
read_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^X=/win_x=/p; s/^Y=/win_y=/p; s/^WIDTH=/win_w=/p; s/^HEIGHT=/win_h=/p')"
}

# Screenshot of the game window as text, one "x,y: (r,g,b) ..." line a pixel.
shot() {
    import -window root "$workdir/screen.png" 2>/dev/null &&
        convert "$workdir/screen.png" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage -depth 8 txt:- |
        sed -n 's/^\([0-9]*,[0-9]*\): (\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2,\3,\4/p' >"$workdir/shot.txt"
}

# Colour "r,g,b" of the client area's pixel (x, y) in the last screenshot.
pixel() { awk -v key="$1,$(($2 + client_top))" '$1 == key { print $2; exit }' "$workdir/shot.txt"; }

# Checks client pixels: expect "name" "r,g,b" x y [x y ...]
expect() {
    local name=$1 colour=$2
    shift 2
    while [ $# -ge 2 ]; do
        local seen
        seen=$(pixel "$1" "$2")
        [ "$seen" = "$colour" ] || fail "$name: pixel ($1, $2) is ${seen:-missing}, wanted $colour"
        shift 2
    done
}

click_square() {  # button row column
    xdotool mousemove "$((win_x + $3 * 16 + 8))" "$((win_y + client_top + $2 * 16 + 8))" click "$1"
}

"$program" &
pid=$!

# The start-up windows may come first; a key on them would hand over sooner, waiting does too.
window=$(wait_for_title "Quillon" 15000) || { echo "FAIL: no game window within 15 s"; exit 1; }
read_geometry "$window"

# The client area lies under the menu bar: its first row is the covered field's white top edge.
find_client_top() {
    local y
    for ((y = 1; y < win_h; y++)); do
        if [ "$(awk -v key="0,$y" '$1 == key { print $2; exit }' "$workdir/shot.txt")" = "255,255,255" ] &&
            [ "$(awk -v key="2,$((y + 2))" '$1 == key { print $2; exit }' "$workdir/shot.txt")" = "0,255,0" ]; then
            client_top=$y
            return 0
        fi
    done
    return 1
}
client_top=0
start=$(now_ms)
until shot && find_client_top; do
    (( $(now_ms) - start < 15000 )) || break
    sleep 0.2
    read_geometry "$window"
done
(( client_top > 0 )) || fail "no covered field found under the menu bar"
echo "game window ${win_w}x${win_h} at ${win_x},${win_y}; client area from y ${client_top}"
[ "$win_w" -eq 128 ] || fail "client width ${win_w}, wanted 128"
[ "$((win_h - client_top))" -eq 151 ] || fail "client height $((win_h - client_top)), wanted 151"

# Covered field: each row's face colour, and the bevel of a square.
faces=("0,255,0" "20,140,212" "255,0,255" "255,255,0" "0,255,255" "144,108,232" "0,255,0" "255,255,0")
for row in 0 1 2 3 4 5 6 7; do
    expect "row $row face" "${faces[$row]}" 8 $((row * 16 + 8)) 120 $((row * 16 + 3))
done
expect "covered bevel white" "255,255,255" 16 16 16 29 30 16 17 17
expect "covered bevel dark grey" "128,128,128" 31 18 18 31 31 31 31 17
expect "covered bevel corners light grey" "192,192,192" 31 16 30 17 17 30 16 31

# The status line under the field shows "Mines Left : 10" whole in its blue text: after the colon
# come two digit-tall glyphs, the last one ending a few pixels inside the label's right border
# (x 127). Qt's stand-in for a missing Arial, DejaVu Sans, is wider: it cut the "1" and lost the "0".
# Text pixels are those at least half blue (0, 0, 255) over the grey background, edges included.
status_glyphs() {  # one "left right top bottom row-runs tallest-run" line per run of text columns
    awk -v top=$((client_top + 128)) -v bottom=$((client_top + 150)) '
        {
            split($1, p, ","); split($2, c, ",")
            if (p[2] >= top && p[2] <= bottom && p[1] < 127 && c[3] - c[1] >= 128 && c[3] - c[2] >= 128) {
                ink[p[1], p[2]] = 1; column[p[1]] = 1
            }
        }
        END {
            for (x = 0; x <= 127; x++) {
                if ((x in column) && !inside) { inside = 1; left = x }
                if (!(x in column) && inside) {
                    inside = 0; first = -1; runs = 0; run = 0; tallest = 0
                    for (y = top; y <= bottom; y++) {
                        hit = 0
                        for (cx = left; cx < x; cx++) if ((cx, y) in ink) hit = 1
                        if (hit) { if (first < 0) first = y; last = y; if (!run) runs++; run++ } else run = 0
                        if (run > tallest) tallest = run
                    }
                    print left, x - 1, first - top, last - top, runs, tallest
                }
            }
        }' "$workdir/shot.txt"
}
glyphs=$(status_glyphs)
echo "status line glyphs (left right top bottom row-runs tallest):" $(echo "$glyphs" | tr '\n' ';')
# The colon: a narrow glyph of two dots.
colon=$(echo "$glyphs" | awk '$5 == 2 && $6 <= 4 && $2 - $1 <= 4 { n = NR } END { print n + 0 }')
after=$(echo "$glyphs" | awk -v colon="$colon" 'colon > 0 && NR > colon')
digits=$(echo "$after" | awk '$5 == 1 && $6 >= 10 { n++ } END { print n + 0 }')
rightmost=$(echo "$glyphs" | awk '{ r = $2 } END { print r + 0 }')
if (( colon == 0 )); then
    fail "status line: no colon among its glyphs"
elif [ "$(echo "$after" | grep -c .)" -ne 2 ] || [ "$digits" -ne 2 ]; then
    fail "status line: wanted two digit-tall glyphs after the colon of \"Mines Left : 10\", found: $(echo "$after" | tr '\n' ';')"
fi
(( rightmost <= 124 )) || fail "status line: its text reaches x ${rightmost}, against the label's right border at 127"

# A right click on a covered square shows the flag tile: grey face, red pennant, black foot.
click_square 3 7 7
start=$(now_ms)
until shot && [ "$(pixel 119 115)" = "255,0,0" ]; do  # the pennant's tip, once painted
    (( $(now_ms) - start < 15000 )) || break
    sleep 0.2
done
expect "flag face" "192,192,192" 114 114 125 125
expect "flag pennant" "255,0,0" 119 115 117 116 116 117 119 119
expect "flag pole and foot" "0,0,0" 120 120 118 122 116 123 123 124
expect "flag bevel" "255,255,255" 112 112 113 125
expect "flag bevel" "128,128,128" 127 127 126 120

# Resized from outside (no window manager stops it), the window takes the field's size again when
# a level is chosen, even the level in play.
for size in "50 50" "600 500"; do
    xdotool windowsize "$window" $size
    start=$(now_ms)
    until read_geometry "$window" && [ "${win_w}x${win_h}" = "${size/ /x}" ]; do
        (( $(now_ms) - start < 5000 )) || break
        sleep 0.1
    done
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    xdotool key alt+g b  # Game, Beginner
    start=$(now_ms)
    until read_geometry "$window" && [ "${win_w}x${win_h}" = "128x$((client_top + 151))" ]; do
        (( $(now_ms) - start < 5000 )) || break
        sleep 0.1
    done
    [ "${win_w}x${win_h}" = "128x$((client_top + 151))" ] ||
        fail "resized to ${size/ /x} from outside, Beginner gave ${win_w}x${win_h}, wanted 128x$((client_top + 151))"
done

# A left click opens the square: whatever it holds, its green face is gone.
click_square 1 0 0
changed=
start=$(now_ms)
while (( $(now_ms) - start < 15000 )); do
    shot
    face=$(pixel 2 2)
    if [ -n "$face" ] && [ "$face" != "0,255,0" ]; then
        changed=$face
        break
    fi
    sleep 0.2
done
if [ -z "$changed" ]; then
    fail "the left click left square (0, 0) covered"
else
    echo "square (0, 0) opened: face now ${changed}"
    expect "opened square's top line" "128,128,128" 0 5 5 0
fi

report
