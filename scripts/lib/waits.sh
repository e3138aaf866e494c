# Shared by the tests that watch the game in a real window, on X11 and on
# Wayland: failing with a message, the clock for deadlines, and the game's
# end. Every wait looks again and again until what it waits for is seen,
# with deadlines a busy machine stays far inside.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN {printf "%.2f", b - a}'; }
# before DEADLINE: whether the clock has not reached DEADLINE yet.
before() { awk -v d="$1" -v t="$(now)" 'BEGIN {exit !(t < d)}'; }
deadline() { awk -v s="$1" -v t="$(now)" 'BEGIN {printf "%.3f", t + s}'; }

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds, or fails once
# SECONDS have passed.
wait_until() {
    local until_time
    until_time=$(deadline "$1")
    shift
    until "$@"; do
        before "$until_time" || return 1
        sleep 0.05
    done
}

# wait_exit SECONDS: waits until the game has exited and sets EXIT_STATUS to
# its status, or to "timeout". (Not in a subshell: only this shell can wait.)
wait_exit() {
    EXIT_STATUS=timeout
    wait_until "$1" game_exited || return 0
    wait "$GAME_PID"
    EXIT_STATUS=$?
    GAME_PID=""
}

game_exited() { ! kill -0 "$GAME_PID" 2>/dev/null; }
