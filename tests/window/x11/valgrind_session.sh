#!/bin/bash
# The built game under valgrind's memcheck in a real X window, for a short
# session with a gamepad plugged in: start, steer, launch, the information
# window and back, then the enemy is left to take the city (or shoot the
# plane down), and q. There must be no memory error and no definite leak;
# the suppression file holds only what the platform's libraries leave, each
# entry with its reason. The pad is SDL's virtual one, which the game plugs
# in itself (ZARDAVI_TEST_VIRTUAL_PAD): SDL is loaded and started as for a
# real pad once the first frame is drawn, and stays until the end.
#   valgrind_session.sh GAME-BINARY SUPPRESSION-FILE
#
# Under memcheck the game runs many times slower, but its timers keep real
# time: the enemy still reaches the city within a minute or so.
. "$(dirname "$0")/../../../scripts/lib/x11.sh"

GAME=$1
SUPPRESSIONS=$2
LOG=$WORK/memcheck.log

now_s() { date +%s; }

# poll SECONDS WHAT COMMAND...: retries COMMAND every half second.
poll() {
    local limit=$(($(now_s) + $1)) what=$2
    shift 2
    until "$@"; do
        [ "$(now_s)" -lt "$limit" ] || fail "$what (after $(($(now_s) - STARTED)) s; memcheck so far: $(tail -n 20 "$LOG"))"
        sleep 0.5
    done
}

shot() { screenshot "$WORK/shot.png"; }
# The red of Label5: "RAKÉTA BETÖLTVE" at the start.
drawn() { shot && [ "$(count_pixels "$WORK/shot.png" 16 72 420 56 red)" -ge 300 ]; }
info_shown() { xdotool search --onlyvisible --name '^Info' >/dev/null 2>&1; }
info_gone() { ! info_shown; }
# "GAME OVER" at 40 points reaches rows that the 30-point "RAKÉTA BETÖLTVE"
# does not. The enemy passing there is told apart by standing still: after
# the ending nothing moves.
LAST_LOW=""
game_over() {
    shot
    local low
    low=$(count_pixels "$WORK/shot.png" 16 114 300 15 red)
    [ "$low" -ge 300 ] && [ "$low" = "$LAST_LOW" ] && return 0
    LAST_LOW=$low
    sleep 1.5
    return 1
}

start_display none
STARTED=$(now_s)
ZARDAVI_TEST_VIRTUAL_PAD=1 valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --num-callers=40 --child-silent-after-fork=yes \
    --suppressions="$SUPPRESSIONS" --gen-suppressions=all -s --log-file="$LOG" \
    "$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
GAME_WINDOW=$(timeout 180 xdotool search --sync --onlyvisible --class zardavi 2>/dev/null | head -n1)
[ -n "$GAME_WINDOW" ] || fail "no game window under memcheck: $(tail -n 20 "$LOG")"
poll 120 "the game window was not drawn" drawn
echo "drawn after $(($(now_s) - STARTED)) s"
sdl_loaded() { grep -q 'libSDL2' "/proc/$GAME_PID/maps"; }
poll 120 "the game did not start SDL for its virtual pad" sdl_loaded
echo "SDL started for the pad after $(($(now_s) - STARTED)) s"

xdotool type --delay 50 ddddddwwf
sleep 2
xdotool type --delay 50 aaaaf
xdotool type --delay 0 i
poll 120 "i did not show the information window" info_shown
sleep 1
xdotool key Return
poll 120 "Return did not take the information window away" info_gone
echo "back from the information window after $(($(now_s) - STARTED)) s"

poll 400 "the game did not end" game_over
echo "game over after $(($(now_s) - STARTED)) s"

xdotool type --delay 0 q
wait_exit 300
echo "memcheck finished after $(($(now_s) - STARTED)) s with status $EXIT_STATUS"
grep -E 'ERROR SUMMARY|definitely lost:|indirectly lost:|possibly lost:|used_suppression' "$LOG" | sed 's/^==[0-9]*== *//'
if [ "$EXIT_STATUS" != 0 ]; then
    cat "$LOG" >&2
    fail "memcheck found errors or definite leaks (status $EXIT_STATUS); the log is above"
fi
echo "ok: no memory error and no definite leak under memcheck"
