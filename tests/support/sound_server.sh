# A private sound server with a null output, so that sounds really play where no sound card is;
# sourced, not run. start_sound_server points the PulseAudio clients of this shell (the program,
# pactl, parec) at it; stop_sound_server ends it. The null output's monitor records what it plays.

sound_sink=quillon_null

start_sound_server() {
    command -v pulseaudio >/dev/null || { echo "FAIL: pulseaudio is missing"; return 1; }
    sound_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR=$sound_dir PULSE_RUNTIME_PATH=$sound_dir/pulse PULSE_STATE_PATH=$sound_dir/state
    export PULSE_COOKIE=$sound_dir/cookie PULSE_SINK=$sound_sink
    unset PULSE_SERVER
    # Only what is loaded here: no sound card probing, no session bus, no idle exit. Without
    # rewinds: a stream that starts would otherwise rewind the output's buffer, and with it the
    # monitor's, so that a recording loses whole stretches while sounds start and stop.
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
        -L "module-null-sink sink_name=$sound_sink norewinds=1" -L module-native-protocol-unix \
        --log-target=file:"$sound_dir/log" 2>/dev/null &
    sound_pid=$!
    local tries
    for ((tries = 0; tries < 100; tries++)); do
        pactl info >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "FAIL: the sound server did not start"
    cat "$sound_dir/log" 2>/dev/null
    return 1
}

stop_sound_server() {
    if [ -n "${sound_pid:-}" ]; then
        kill "$sound_pid" 2>/dev/null
        wait "$sound_pid" 2>/dev/null
        sound_pid=
    fi
    [ -n "${sound_dir:-}" ] && rm -rf "$sound_dir"
    sound_dir=
}

# Records the null output as 16-bit mono samples at 8000 Hz into $1 until stop_recording. A short
# latency: by default the output would buffer two seconds for the recorder, which delays the end
# of every sound played meanwhile by as much.
start_recording() {
    parec -d "$sound_sink.monitor" --raw --format=s16le --rate=8000 --channels=1 --latency-msec=20 \
        >"$1" 2>/dev/null &
    recording_pid=$!
}

# An interrupt, not a plain kill: the recorder then writes out what it holds before ending.
stop_recording() {
    kill -INT "$recording_pid" 2>/dev/null
    wait "$recording_pid" 2>/dev/null
}

# Prints the tenths of a second of the recording $1 that are not silent, as "start-end" runs.
sounding_tenths() {
    od -An -v -td2 -w1600 "$1" | awk '
        { loud = 0; for (i = 1; i <= NF; i++) if ($i > 300 || $i < -300) { loud = 1; break } }
        loud && start < 0 { start = NR - 1 }
        !loud && start >= 0 { printf "%d-%d ", start, NR - 1; start = -1 }
        BEGIN { start = -1 }
        END { if (start >= 0) printf "%d-%d ", start, NR; print "" }'
}
