# What the end-to-end tests share; sourced, not run (only *_test.sh files are tests).
#
# e2e_setup "$0" "$1" [tool ...] checks the tools (xvfb-run, xdotool, timeout and the ones named)
# and the program. Outside the virtual screen it runs the calling script again inside one, under a
# time limit, and does not return. Inside, it leaves program (full path), workdir (an empty folder,
# the current one, removed at exit) and pid (the running program, stopped at exit; empty for none).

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
    wait 2>/dev/null
    pid=
}

e2e_finish() {
    stop_program
    cd / && rm -rf "$workdir"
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
