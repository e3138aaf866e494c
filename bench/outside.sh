# Sourced by bench/run: the shipped game (build/default/zardavi, not a bench
# build) measured from outside, as a player sees it.
#   outside_startup RUNS DIR      start-up beside the minimal Qt window and the
#                                 floor program, in turns
#   outside_cpu SECONDS DIR NAME [KEYS [SETTLE]]   CPU of the game over
#                                 SECONDS, how often its main thread woke, and
#                                 its peak memory and threads at the end
#   outside_floor_cpu SECONDS DIR NAME    CPU of the floor program over SECONDS
#   outside_figure FILES KEY      "median [least, greatest]" of KEY over FILES
#   outside_median FILES KEY      the median alone

OUTSIDE_TOOL=build/default/bench/zardavi-bench-outside
OUTSIDE_GAME=build/default/zardavi
OUTSIDE_FLOOR=build/default/bench/zardavi-bench-floor

outside_startup() {
    local runs=$1 dir=$2 i
    for i in $(seq "$runs"); do
        "$OUTSIDE_TOOL" "$OUTSIDE_GAME" >"$dir/outside-game-$i" 2>/dev/null
        "$OUTSIDE_TOOL" "$MINIMAL" 60 >"$dir/outside-minimal-$i" 2>/dev/null
        "$OUTSIDE_TOOL" "$OUTSIDE_FLOOR" 60 >"$dir/outside-floor-$i" 2>/dev/null
        sleep 0.2
    done
}

# CPU ticks (user + system) of a process so far.
outside_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# How often the main thread has been switched out so far: each time it slept
# and woke again, or was made to yield.
outside_switches() {
    awk '/^(non)?voluntary_ctxt_switches/ {n += $2} END {print n}' "/proc/$1/task/$1/status"
}

# outside_cpu SECONDS DIR NAME [KEYS]: the game's CPU over SECONDS from a
# second after its start, with KEYS typed at the start of the span (f: a
# launch, whose pair climbs out of the window in 3.5 s and flies on unseen for
# the rest of its 11-second reload). The span is short enough that the enemy
# neither reaches the city nor sinks out of view.
# With SETTLE, the keys come that many seconds before the span instead (p:
# the span measures the paused game, not the pausing).
outside_cpu() {
    outside_cpu_of "$OUTSIDE_GAME" "$@"
}

# The floor program's descent alone, measured as the game's.
outside_floor_cpu() {
    outside_cpu_of "$OUTSIDE_FLOOR 60" "$@"
}

outside_cpu_of() {
    local program=$1 seconds=$2 dir=$3 name=$4 keys=${5:-} settle=${6:-} pid t0 t1 w0 w1
    $program >/dev/null 2>&1 &
    pid=$!
    sleep 1
    if [ -n "$settle" ]; then
        xdotool type "$keys"
        sleep "$settle"
        keys=""
    fi
    t0=$(outside_ticks "$pid")
    w0=$(outside_switches "$pid")
    [ -n "$keys" ] && xdotool type "$keys"
    sleep "$seconds"
    t1=$(outside_ticks "$pid")
    w1=$(outside_switches "$pid")
    awk '$1 == "VmHWM:" {print "peak_kib", $2} $1 == "Threads:" {print "threads", $2}' "/proc/$pid/status" >"$dir/$name"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v d=$((t1 - t0)) -v w=$((w1 - w0)) -v s="$seconds" -v hz="$(getconf CLK_TCK)" \
        'BEGIN {printf "cpu_percent %.3f\nwakeups_per_second %.2f\n", d / hz / s * 100, w / s}' >>"$dir/$name"
}

outside_values() {
    local key=$1
    shift
    awk -v k="$key" '$1 == k {print $2}' "$@" | sort -g
}

outside_median() { outside_values "$2" $1 | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

outside_figure() {
    outside_values "$2" $1 | awk '{v[NR] = $1} END {printf "%s [%s, %s]", v[int((NR + 1) / 2)], v[1], v[NR]}'
}
