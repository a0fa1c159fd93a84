#!/usr/bin/env bash
# The real wave player on a private sound server: runs wave_player_on_device (the argument), which
# checks how long each call takes, while recording the server's output, then checks what was heard:
# four tones of 0.6, 1, 1 and 1 seconds, in that order. A skipped sound that played, or a replaced
# one that played on, makes its step longer; a voice that never played leaves nothing to hear.
set -u
player=${1:?usage: $(basename "$0") <wave_player_on_device>}
source "$(dirname "$0")/../support/sound_server.sh"
for tool in pulseaudio pactl parec od awk timeout; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done

start_sound_server || exit 1
trap 'stop_recording; stop_sound_server' EXIT
recording=$sound_dir/recording.raw
start_recording "$recording"
timeout 60 "$player"
status=$?
sleep 0.3  # the end of the last sound reaches the recording
stop_recording

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ "$status" -eq 0 ] || fail "the player's calls took the wrong time (status $status)"

read -ra heard <<<"$(sounding_tenths "$recording")"
echo "heard, in tenths of a second: ${heard[*]:-nothing}"
steps=("flags 1" "flags 1, then flags 0x10 while it plays" "flags 0" "flags 1, replaced after half a second")
expected=(6 10 10 10)
if [ "${#heard[@]}" -ne "${#expected[@]}" ]; then
    fail "heard ${#heard[@]} sounds, not ${#expected[@]}"
else
    for i in "${!expected[@]}"; do
        length=$((${heard[i]#*-} - ${heard[i]%-*}))
        if ((length < expected[i] - 2 || length > expected[i] + 2)); then
            fail "step $((i + 1)) (${steps[i]}) was heard for $length tenths, not ${expected[i]}"
        fi
    done
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "PASS"
