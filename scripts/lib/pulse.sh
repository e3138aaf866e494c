# Shared by the sound test and the benchmark: a private PulseAudio server
# (Debian's pulseaudio) with one null sink of the game's own format, so that
# its monitor records what the game mixed, and a recorder (pulseaudio-utils).
# Source after x11.sh: everything here lives in $WORK and is stopped on exit.

PULSE_DIR="$WORK/pulse"
SERVER_PID=""
RECORDER_PID=""
RATE=48000
mkdir -p "$PULSE_DIR" "$WORK/home" "$WORK/config" "$WORK/runtime"
chmod 700 "$WORK/runtime"
# The game, the server and the recorder meet at this socket; nothing reaches
# a sound server of the machine's own, and the mute choice goes to $WORK.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
export PULSE_RUNTIME_PATH="$PULSE_DIR" PULSE_SERVER="unix:$PULSE_DIR/native"

stop_sound() {
    local pid
    for pid in "$RECORDER_PID" "$SERVER_PID"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    RECORDER_PID="" SERVER_PID=""
}
trap 'stop_sound; cleanup' EXIT

# PULSE_LOG_LEVEL, when set, is the server's (debug shows each stream's
# underruns).
start_server() {
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
        ${PULSE_LOG_LEVEL:+--log-level=$PULSE_LOG_LEVEL} \
        -L "module-native-protocol-unix socket=$PULSE_DIR/native auth-anonymous=1" \
        -L "module-null-sink sink_name=zardavi_test rate=$RATE channels=1 format=s16le" \
        >>"$WORK/server.log" 2>&1 &
    SERVER_PID=$!
    local n
    for n in $(seq 200); do
        pactl info >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "the PulseAudio server did not start: $(tail -5 "$WORK/server.log")"
}

# start_recording FILE: the sink's monitor as raw samples, in small pieces so
# the file keeps up with the sound.
start_recording() {
    RECORDING=$1
    parec --device=zardavi_test.monitor --rate=$RATE --channels=1 --format=s16le --latency-msec=10 \
        >"$RECORDING" 2>>"$WORK/recorder.log" &
    RECORDER_PID=$!
    local n
    for n in $(seq 200); do
        [ "$(recorded)" -gt 0 ] && return 0
        sleep 0.05
    done
    fail "the recorder did not start: $(tail -5 "$WORK/recorder.log")"
}

recorded() { echo $(($(stat -c %s "$RECORDING") / 2)); }

# loudest FROM COUNT: the largest sample, 0 to 1, in COUNT samples from FROM.
loudest() {
    sox -t raw -r $RATE -e signed -b 16 -c 1 "$RECORDING" -n trim "$1s" "$2s" stat 2>&1 |
        awk '/^Maximum amplitude/ {m = $3} /^Minimum amplitude/ {n = -$3} END {print (m > n ? m : n) + 0}'
}
# heard FROM COUNT: true when anything louder than -60 dBFS sounds there.
heard() { awk -v a="$(loudest "$1" "$2")" 'BEGIN {exit !(a > 0.001)}'; }
