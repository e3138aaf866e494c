#!/bin/bash
# The game from a session that would keep Qt from ever showing a window, on
# a private X server: WAYLAND_DISPLAY naming a compositor that accepts and
# never answers, one that answers with garbage, one that closes the
# connection, or one that answers at scale 1 but can make no window; a scale factor Qt would draw nothing at, or a window of
# thousands of pixels. Each time the game's window comes, at its own
# 1024 x 768, and where something the player asked for is not used, one line
# says so.
#   bad_session_test.sh GAME-BINARY
. "$(dirname "$0")/../../../scripts/lib/x11.sh"

GAME=$1
HERE=$(dirname "$0")
FAKE_PIDS=""
stop_fakes() {
    local pid
    for pid in $FAKE_PIDS; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
}
trap 'stop_fakes; cleanup' EXIT

start_display none

for way in stalls garbage closes scale1; do
    python3 "$HERE/../fake_compositor.py" "$way" "$WORK/$way" &
    FAKE_PIDS="$FAKE_PIDS $!"
    wait_until 60 test -S "$WORK/$way" || fail "the fake compositor that $way did not start within 60 s"
done

# plays WHAT LINES-ABOUT-IT PATTERN ENV-AND-ARGUMENTS...: the game's window
# comes and is set up at 1024 x 768, and the game said LINES lines matching
# PATTERN (a grep pattern) on standard error.
plays() {
    local what=$1 lines=$2 pattern=$3 geometry said
    shift 3
    local arguments=()
    while [ $# -gt 0 ] && [[ "$1" == *=* ]]; do
        arguments+=("$1")
        shift
    done
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_QPA_PLATFORM "${arguments[@]}" \
        "$GAME" --mute "$@" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    GAME_WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --class zardavi 2>/dev/null | head -n1)
    [ -n "$GAME_WINDOW" ] || fail "no game window within 60 s with $what: $(cat "$WORK/game.log")"
    same_geometry() { geometry=$(window_geometry "$GAME_WINDOW"); [ "$geometry" = "0 0 1024 768" ]; }
    wait_until 30 same_geometry || fail "with $what the window is '$geometry', not '0 0 1024 768'"
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=""
    said=$(grep -c -e "$pattern" "$WORK/game.log")
    [ "$said" -eq "$lines" ] || fail "with $what $said lines about it, not $lines: $(cat "$WORK/game.log")"
    echo "ok: $what"
}

for way in stalls garbage closes; do
    # As with no compositor: X11, and nothing said, since nothing was asked.
    plays "a compositor that $way" 0 "Wayland" WAYLAND_DISPLAY="$WORK/$way"
    plays "QT_QPA_PLATFORM=wayland and a compositor that $way" 1 "^zardavi: .*Wayland unavailable: $WORK/$way" \
        WAYLAND_DISPLAY="$WORK/$way" QT_QPA_PLATFORM=wayland
done
plays "-platform wayland and a compositor that closes" 1 "^zardavi: .*Wayland unavailable" \
    WAYLAND_DISPLAY="$WORK/closes" -platform wayland
# One that answers as a compositor would, its output at scale 1, and can
# make no window: beside an X display the game goes there, where it would
# draw the same pixels, and never tries to make one.
plays "a compositor whose output is at scale 1" 0 "Wayland" WAYLAND_DISPLAY="$WORK/scale1"

for setting in QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=nan QT_SCALE_FACTOR=inf QT_SCALE_FACTOR=1000 \
    QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=junk QT_SCREEN_SCALE_FACTORS=inf "QT_SCREEN_SCALE_FACTORS=0;1000"; do
    plays "$setting" 1 "^zardavi: .*${setting%%=*}.* ignored" "$setting"
done
# Each sane alone, too large for this screen (the window at 8 would be 8192
# pixels wide), and 64 together: the game once took 4 GB within 15 s.
plays "QT_SCALE_FACTOR=8 and QT_SCREEN_SCALE_FACTORS=8" 2 "^zardavi: .*SCALE_FACTOR.* ignored" \
    QT_SCALE_FACTOR=8 QT_SCREEN_SCALE_FACTORS=8
echo "ok: a window or a line, whatever the session"
