# What the end-to-end tests share; sourced, not run (only *_test.sh files are tests).
#
# e2e_setup "$0" "$1" [tool ...] checks the tools (xvfb-run, xdotool, timeout and the ones named)
# and the program. Outside the virtual screen it runs the calling script again inside one, under a
# time limit, and does not return. Inside, it leaves program (full path), workdir (an empty folder,
# the current one, removed at exit) and pid (the running program, stopped at exit; empty for none).
# start_window_manager runs a window manager on the virtual screen until exit.

e2e_setup() {
    local script=$1 tool
    program=${2:?usage: $(basename "$script") <program>}
    shift 2
    for tool in xvfb-run xdotool timeout "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
    done
    [ -x "$program" ] || { echo "FAIL: $program is not a program"; exit 1; }
    program=$(readlink -f "$program")

    if [ -z "${QUILLON_E2E_INNER:-}" ]; then
        export QUILLON_E2E_INNER=1
        # -noreset: the server otherwise resets whenever its last client (often an xdotool probe)
        # leaves, and refuses a program that connects meanwhile.
        exec timeout -k 5 120 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$script" "$program"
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
        sleep 0.5
        kill -9 "$pid" 2>/dev/null
    fi
    # Only the program: a window manager or sound server may run on in the background.
    [ -n "$pid" ] && wait "$pid" 2>/dev/null
    pid=
}

e2e_finish() {
    stop_program
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid" 2>/dev/null
        wait "$wm_pid" 2>/dev/null
    fi
    cd / && rm -rf "$workdir"
}

# Starts the window manager $2 (openbox by default), its settings and cache in the work folder
# rather than the user's, and waits up to $1 milliseconds until it manages: it holds the root
# window's redirection and names its check window on the root window and on itself (twm names none).
# Needs window_probe's path in $window_probe.
start_window_manager() {
    local limit=$1 manager=${2:-openbox} start check
    mkdir -p "$workdir/wm"
    HOME=$workdir/wm XDG_CONFIG_HOME=$workdir/wm/config XDG_CACHE_HOME=$workdir/wm/cache \
        XDG_DATA_HOME=$workdir/wm/data "$manager" >"$workdir/wm/log" 2>&1 &
    wm_pid=$!
    start=$(now_ms)
    while (( $(now_ms) - start < limit )); do
        if "$window_probe" managed; then
            [ "$manager" = twm ] && return 0  # twm names no check window
            check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
            if [ -n "$check" ] &&
                xprop -id "$check" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "# $check\$"; then
                return 0
            fi
        fi
        sleep 0.1
    done
    echo "FAIL: $manager did not start managing within $limit ms"
    cat "$workdir/wm/log"
    return 1
}

now_ms() { date +%s%3N; }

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
