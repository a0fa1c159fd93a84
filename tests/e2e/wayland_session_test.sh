#!/usr/bin/env bash
# A Wayland session: mutter as a headless compositor with XWayland beside it, and Qt's Wayland
# plugin installed. Where an X display is there the program runs through XWayland, so its windows
# stand where it puts them: the splash window centred on the screen by its outer rectangle from its
# map on, and the game window's client area at (37, 178). On the way it says nothing of a Wayland
# plugin, also where none is installed. Without an X display, or with one nobody serves, it runs
# on Wayland, where the compositor places the windows: it comes to its game window, keeps running,
# and says nothing of a missing plugin or a crash.
set -u

source "$(dirname "$0")/lib.sh"
program=${1:?usage: $(basename "$0") <program> <window_probe>}
window_probe=${2:?usage: $(basename "$0") <program> <window_probe>}

# Outside: again inside a session bus of its own, which mutter needs, under a time limit.
if [ -z "${QUILLON_E2E_INNER:-}" ]; then
    for tool in mutter Xwayland dbus-run-session xdotool xprop xwininfo timeout qtpaths6; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
    done
    [ -x "$program" ] || { echo "FAIL: $program is not a program"; exit 1; }
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
    compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null ||
        { echo "FAIL: Qt's Wayland plugin is missing from $plugins/platforms"; exit 1; }
    export QUILLON_E2E_INNER=1
    exec timeout -k 5 90 dbus-run-session -- bash "$0" "$(readlink -f "$program")" "$(readlink -f "$window_probe")"
fi

start_all=$(now_ms)
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
pid=
wm_pid=  # mutter, the compositor
watch_pid=
workdir=$(mktemp -d)
trap e2e_finish EXIT
cd "$workdir" || exit 1

# The session, its settings and runtime files in the work folder rather than the user's.
mkdir -m 700 "$workdir/runtime"
mkdir -p "$workdir/home/config" "$workdir/home/cache" "$workdir/home/data"
export XDG_RUNTIME_DIR=$workdir/runtime HOME=$workdir/home XDG_CONFIG_HOME=$workdir/home/config \
    XDG_CACHE_HOME=$workdir/home/cache XDG_DATA_HOME=$workdir/home/data XDG_SESSION_TYPE=wayland
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM QT_QPA_PLATFORM_PLUGIN_PATH QT_PLUGIN_PATH

# mutter names its X display in its log; XWayland is ready once the display answers.
mutter --wayland --headless --virtual-monitor 1024x768 --wayland-display quillon-e2e >"$workdir/mutter.log" 2>&1 &
wm_pid=$!
start=$(now_ms)
x=
while (( $(now_ms) - start < 15000 )) && kill -0 "$wm_pid" 2>/dev/null; do
    x=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$workdir/mutter.log")
    auth=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n 1)
    [ -n "$x" ] && [ -n "$auth" ] && [ -S "$XDG_RUNTIME_DIR/quillon-e2e" ] &&
        DISPLAY=$x XAUTHORITY=$auth xwininfo -root >/dev/null 2>&1 && break
    x=
    sleep 0.1
done
if [ -z "$x" ] || ! DISPLAY=$x XAUTHORITY=$auth wait_until_managing 10000 mutter; then
    echo "FAIL: mutter did not start with XWayland managing an X display"
    cat "$workdir/mutter.log"
    exit 1
fi
export WAYLAND_DISPLAY=quillon-e2e DISPLAY=$x XAUTHORITY=$auth
echo "mutter ready after $(($(now_ms) - start)) ms: Wayland display $WAYLAND_DISPLAY, X display $DISPLAY"
read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')
scale=1

# Fails on any line of the error output $2 (named $1) that tells of a plugin, the program giving up
# or a crash; lines of Wayland's own protocol log do not count, nor lines that match $3.
expect_quiet() {
    local said
    said=$(grep -v '^\[ *[0-9.]*\] ' "$2" | grep -Evi "${3:-^$}" |
        grep -Ei 'plugin|quillon:|fatal|abort|segmentation|core dumped|crash')
    [ -z "$said" ] || fail "$1: said \"$said\""
}

# Waits up to $1 milliseconds for a window of the program on the X display.
wait_for_program_window() {
    local start
    start=$(now_ms)
    while (( $(now_ms) - start < $1 )); do
        [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)" ] && return 0
        sleep 0.1
    done
    return 1
}

# 1. With the X display: through XWayland, its windows where it puts them.
start_watch "Quillon (For Windows 95 & Later|- Written By Corvale)" 400 ||
    fail "splash window: window_probe watch did not start"
"$program" 2>"$workdir/x.err" &
pid=$!
end_watch "$workdir/splash"
expect_centred_from_map "splash window" "$workdir/splash"
if game=$(wait_for_title "Quillon" 20000); then
    # Once the program answers, it has placed the window for the frame its manager drew.
    "$window_probe" ping "$game" || fail "game window: the program answered nothing"
    echo "game window: $("$window_probe" outer "$game")"
    expect_client "game window" "$game" 37 178 151
else
    fail "with the X display: no game window on it within 20 s"
fi
kill -0 "$pid" 2>/dev/null || fail "with the X display: the program ended"
stop_program
expect_quiet "with the X display" "$workdir/x.err"

# 2. With the X display where Qt has no Wayland plugin: the program, copied beside a qt.conf, sees
# all of Qt's plugins but the Wayland ones.
mkdir -p "$workdir/bare/plugins/platforms"
cp "$program" "$workdir/bare/"
cp -r "$(dirname "$program")/Sounds" "$workdir/bare/" 2>/dev/null
printf '[Paths]\nPlugins = %s\n' "$workdir/bare/plugins" >"$workdir/bare/qt.conf"
for entry in "$plugins"/*; do
    case ${entry##*/} in platforms | wayland*) ;; *) ln -s "$entry" "$workdir/bare/plugins/" ;; esac
done
for entry in "$plugins"/platforms/*; do
    case ${entry##*/} in *wayland*) ;; *) ln -s "$entry" "$workdir/bare/plugins/platforms/" ;; esac
done
bare=$workdir/bare/$(basename "$program")
# The copy must really lack the plugin, or the check below proves nothing.
QT_QPA_PLATFORM=wayland timeout -k 1 10 "$bare" >/dev/null 2>"$workdir/bare.err"
grep -q 'Could not find the Qt platform plugin "wayland"' "$workdir/bare.err" ||
    fail "the copy, asked for Wayland, did not miss its plugin: $(head -n 2 "$workdir/bare.err")"
"$bare" 2>"$workdir/bare-x.err" &
pid=$!
# What the program held while its display opened is said before its first window shows.
wait_for_program_window 10000 || fail "without a Wayland plugin: no window on the X display within 10 s"
stop_program
expect_quiet "without a Wayland plugin" "$workdir/bare-x.err"

# Runs the program with the environment changes $2... and expects it on Wayland, placed by the
# compositor; $1 says when, and what it may say on the way matches $2. Wayland's protocol log
# shows the game window made a top-level window.
expect_on_wayland() {
    local when=$1 allowed=$2 start shown=
    shift 2
    env "$@" WAYLAND_DEBUG=client "$program" 2>"$workdir/wayland.err" &
    pid=$!
    start=$(now_ms)
    while (( $(now_ms) - start < 20000 )) && kill -0 "$pid" 2>/dev/null; do
        grep -q 'xdg_toplevel@[0-9]*\.set_title("Quillon")' "$workdir/wayland.err" && { shown=$(now_ms); break; }
        sleep 0.1
    done
    if [ -n "$shown" ]; then
        echo "$when: game window on Wayland after $((shown - start)) ms"
        sleep 2
        kill -0 "$pid" 2>/dev/null || fail "$when: the program ended after its game window showed"
    elif kill -0 "$pid" 2>/dev/null; then
        fail "$when: no game window on Wayland within 20 s"
    else
        fail "$when: the program ended before its game window showed"
        grep -v '^\[ *[0-9.]*\] ' "$workdir/wayland.err" | head -n 5
    fi
    stop_program
    expect_quiet "$when" "$workdir/wayland.err" "$allowed"
}

# 3. Without the X display: on Wayland.
expect_on_wayland "without the X display" "" -u DISPLAY -u XAUTHORITY

# 4. With an X display that nobody serves: on Wayland too, after Qt's word that the X display failed.
expect_on_wayland "with an X display nobody serves" 'could not connect to display|platform plugin "xcb"' \
    -u XAUTHORITY DISPLAY=:97

echo "ran for $(($(now_ms) - start_all)) ms"
report
