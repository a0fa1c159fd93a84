# What the end-to-end tests share; sourced, not run (only *_test.sh files are tests).
#
# e2e_setup "$0" "$1" [tool ...] checks the tools (xvfb-run, xdotool, timeout and the ones named)
# and the program. Outside the virtual screen it runs the calling script again inside one, under a
# time limit, and does not return. Inside, it leaves program (full path), workdir (an empty folder,
# the current one, removed at exit) and pid (the running program, stopped at exit; empty for none).
# With session_bus set, the run on the virtual screen has a D-Bus session bus of its own, as some
# window managers need. start_window_manager runs a window manager on the virtual screen until exit;
# start_watch and end_watch follow a window from its map on; expect_client and
# expect_centred_from_map check where a window stands.

e2e_setup() {
    local script=$1 tool bus=()
    program=${2:?usage: $(basename "$script") <program>}
    shift 2
    [ -n "${session_bus:-}" ] && bus=(dbus-run-session --)
    for tool in xvfb-run xdotool timeout ${session_bus:+dbus-run-session} "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
    done
    [ -x "$program" ] || { echo "FAIL: $program is not a program"; exit 1; }
    program=$(readlink -f "$program")

    if [ -z "${QUILLON_E2E_INNER:-}" ]; then
        export QUILLON_E2E_INNER=1
        # -noreset: the server otherwise resets whenever its last client (often an xdotool probe)
        # leaves, and refuses a program that connects meanwhile.
        exec timeout -k 5 120 "${bus[@]}" xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$script" "$program"
    fi

    export QT_QPA_PLATFORM=xcb
    unset QT_QPA_PLATFORM_PLUGIN_PATH
    pid=
    wm_pid=
    workdir=$(mktemp -d)
    trap e2e_finish EXIT
    cd "$workdir" || exit 1  # the program finds its sounds beside itself, not in the current folder
}

stop_program() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null
        wait_until_ended 3000 || kill -9 "$pid" 2>/dev/null
    fi
    # Only the program: a window manager or sound server may run on in the background.
    [ -n "$pid" ] && wait "$pid" 2>/dev/null
    pid=
}

# Waits up to $1 milliseconds for the program ($pid) to end.
wait_until_ended() { within "$1" program_ended; }
program_ended() { ! kill -0 "$pid" 2>/dev/null; }

e2e_finish() {
    stop_program
    [ -n "${watch_pid:-}" ] && kill "$watch_pid" 2>/dev/null
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid" 2>/dev/null
        wait "$wm_pid" 2>/dev/null
    fi
    cd / && rm -rf "$workdir"
}

# Starts the window manager $2 (openbox by default) with the arguments $3..., its settings and
# cache in the work folder rather than the user's, and waits up to $1 milliseconds until it manages.
# Needs window_probe's path in $window_probe.
start_window_manager() {
    local limit=$1 manager=${2:-openbox}
    shift 2 || shift
    mkdir -p "$workdir/wm"
    HOME=$workdir/wm XDG_CONFIG_HOME=$workdir/wm/config XDG_CACHE_HOME=$workdir/wm/cache \
        XDG_DATA_HOME=$workdir/wm/data "$manager" "$@" >"$workdir/wm/log" 2>&1 &
    wm_pid=$!
    wait_until_managing "$limit" "$manager" && return 0
    echo "FAIL: $manager did not start managing within $limit ms"
    cat "$workdir/wm/log"
    return 1
}

# Waits up to $1 milliseconds until the window manager $2 manages the screen: it holds the root
# window's redirection and names its check window on the root window and on itself (twm names none).
# Needs window_probe's path in $window_probe.
wait_until_managing() {
    local limit=$1 manager=$2 start check
    start=$(now_ms)
    while (( $(now_ms) - start < limit )); do
        if "$window_probe" managed 2>/dev/null; then
            [ "$manager" = twm ] && return 0  # twm names no check window
            check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
            if [ -n "$check" ] &&
                xprop -id "$check" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "# $check\$"; then
                return 0
            fi
        fi
        sleep 0.1
    done
    return 1
}

now_ms() { date +%s%3N; }

# Runs the command $2... until it succeeds, for up to $1 milliseconds; fails when it never does.
within() {
    local limit=$1 start
    shift
    start=$(now_ms)
    until "$@"; do
        (( $(now_ms) - start < limit )) || return 1
        sleep 0.02
    done
}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Ends the test: PASS, or the number of failures and a failing exit status.
report() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures failure(s)"
        exit 1
    fi
    echo "PASS"
}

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

# Starts window_probe watch for the title $1 over $2 milliseconds, one watch at a time, and returns
# once it looks, so that a window mapped after cannot go unseen; fails when it does not start.
# end_watch then writes what it saw to the file $1 once the watch ends.
start_watch() {
    local line
    exec {watch_fd}< <(exec "$window_probe" watch "$1" "$2")
    watch_pid=$!
    read -r -t 10 -u "$watch_fd" line && [ "$line" = looking ]
}

end_watch() {
    cat <&"$watch_fd" >"$1"
    exec {watch_fd}<&-
    watch_pid=
}

# Window checks read through window_probe ($window_probe), against the screen's size in device
# pixels ($screen_w, $screen_h) and the program's scale ($scale device pixels to one of its own).

# Checks the window rectangles the file $2 holds ("at T X Y W H" lines from window_probe watch,
# every rectangle the window $1 was seen at from its map on): each centred on the screen. The screen
# counts device pixels; the program places in its own, $scale of them, so half of one may be lost.
expect_centred_from_map() {
    local name=$1 file=$2 seen
    seen=$(grep -c '^at ' "$file")
    if (( seen == 0 )); then
        fail "$name: never shown"
        return
    fi
    awk -v name="$name" -v sw="$screen_w" -v sh="$screen_h" -v scale="$scale" '
        function off(screen, edge, size) { d = 2 * edge - (screen - size); return d < 0 ? -d : d }
        /^at / {
            printf "%s: outer %dx%d at %d,%d after %s ms; centred is %.1f,%.1f\n", name, $5, $6, $3, $4, $2,
                (sw - $5) / 2, (sh - $6) / 2
            if (off(sw, $3, $5) > scale || off(sh, $4, $6) > scale) { bad = 1 }
        }
        END { exit bad }' "$file" || fail "$name: not centred from its map on"
    (( seen == 1 )) || fail "$name: seen at $seen places"
}

# Checks that the client area of window $2 (named $1) stands at $3, $4 in the program's pixels;
# with $5, the client area is the window's bottom $5 pixels (a menu bar lies above it).
expect_client() {
    local name=$1 at x y w h top
    if ! at=$("$window_probe" outer "$2"); then
        fail "$name: not shown"
        return
    fi
    read -r _ _ _ _ _ _ x y w h <<<"$at"
    top=$((y / scale))
    [ -n "${5:-}" ] && top=$(((y + h) / scale - $5))
    echo "$name: client ${w}x${h} at ${x},${y} in device pixels"
    (( x == $3 * scale )) || fail "$name: client area left $((x / scale)), wanted $3"
    (( top == $4 )) || fail "$name: client area top ${top}, wanted $4"
}
