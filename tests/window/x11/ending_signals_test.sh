#!/bin/bash
# The ways a desktop or a terminal ends a program end the game as closing its
# window does: SIGTERM (a session logging out), SIGHUP (its terminal closed)
# and SIGINT (Ctrl+C) each during a game leave status 0, the game counted and
# its replay kept as the last game. And under a file-size limit too small for
# the replay (ulimit -f), q still ends the game with status 0, the game
# counted: the replay that does not fit is one line, as on a full disk, and
# leaves no temporary file, where SIGXFSZ once killed the game.
#   ending_signals_test.sh GAME-BINARY
. "$(dirname "$0")/../../../scripts/lib/x11.sh"
. "$(dirname "$0")/../seen.sh"

GAME=$1
export XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config
KEPT=$XDG_DATA_HOME/zardavi
# With job control a background job does not ignore SIGINT, as one started
# from a terminal does not.
set -m

start_display none
games=0
for signal in TERM HUP INT; do
    rm -f "$KEPT/replays/last.zardavi-replay"
    start_game "$GAME"
    wait_start_screen
    xdotool type --delay 60 ddaa
    kill -s "$signal" "$GAME_PID"
    wait_exit 60
    [ "$EXIT_STATUS" = 0 ] || fail "SIG$signal ended the game with status $EXIT_STATUS: $(cat "$WORK/game.log")"
    games=$((games + 1))
    grep -qx 'outcome quit' "$KEPT/replays/last.zardavi-replay" 2>/dev/null ||
        fail "after SIG$signal the last game kept is not the one ended: $(ls -R "$KEPT" 2>&1)"
    grep -qx "games $games" "$KEPT/results" ||
        fail "after SIG$signal the results do not count $games games: $(cat "$KEPT/results")"
    ! grep -q 'nem menthető' "$WORK/game.log" || fail "SIG$signal: $(cat "$WORK/game.log")"
done

# A kilobyte: the results fit, a replay of a few seconds does not.
rm -f "$KEPT/replays/last.zardavi-replay"
(ulimit -f 1 && exec "$GAME") >"$WORK/game.log" 2>&1 &
GAME_PID=$!
GAME_WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --class zardavi 2>/dev/null | head -n1)
[ -n "$GAME_WINDOW" ] || fail "no game window under the file-size limit: $(cat "$WORK/game.log")"
pointer_off
wait_start_screen
xdotool type --delay 300 ddddaaaaddddaaaa
xdotool key q
wait_exit 60
[ "$EXIT_STATUS" = 0 ] || fail "under the file-size limit q ended the game with status $EXIT_STATUS: $(cat "$WORK/game.log")"
grep -qx "games $((games + 1))" "$KEPT/results" ||
    fail "under the file-size limit the game was not counted: $(cat "$KEPT/results")"
[ ! -e "$KEPT/replays/last.zardavi-replay" ] || fail "a replay too large for the limit was kept whole?"
# In the game's Hungarian: "not saved: cannot write: file too large".
grep -q 'last.zardavi-replay: nem menthető: nem írható: túl nagy a fájl$' "$WORK/game.log" ||
    fail "the replay that did not fit was not said in one line: $(cat "$WORK/game.log")"
[ "$(grep -c 'nem menthető' "$WORK/game.log")" = 1 ] || fail "more than the replay not saved: $(cat "$WORK/game.log")"
left=$(find "$KEPT" -name '.*.saving-*')
[ -z "$left" ] || fail "temporary files left: $left"
echo "ok: SIGTERM, SIGHUP and SIGINT end the game as its window's close does, and a file too large is one line"
