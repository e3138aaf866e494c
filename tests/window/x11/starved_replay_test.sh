#!/bin/bash
# A game played on a core it must share with three busy loops is recorded
# as it was played: the game and the loops pinned to one core, a short game
# with real keys (steering, launches, a pause, the information window and
# its Return, F2, then a few more keys and q), and both of its records (the
# game left by F2, kept as the last game until the next one ends, and the
# one after it) play back to their ends without departing. Starved, the
# game loses its core between two readings of the clock in the middle of
# handling an event; what the record keeps must be what the game used.
#   starved_replay_test.sh GAME-BINARY ZARDAVI-REPLAY
. "$(dirname "$0")/../../../scripts/lib/x11.sh"
. "$(dirname "$0")/../seen.sh"

GAME=$1
REPLAY=$2

export XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config
KEPT=$XDG_DATA_HOME/zardavi/replays/last.zardavi-replay

# The busy loops are this test's own, ended by their ids.
BUSY=()
stop_busy() {
    local pid
    for pid in "${BUSY[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    BUSY=()
}
trap 'stop_busy; cleanup' EXIT

# The last core this test may run on.
CORE=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | sed 's/.*[-,]//')
[ -n "$CORE" ] || fail "cannot tell which cores this test may use"

kept_as() { grep -qx "outcome $1" "$KEPT" 2>/dev/null; }
gauge_full() { [ "$(gauge "$(shot)")" -ge 1000 ]; }
# reloaded: after a launch, the gauge seen emptied and then full again, some
# ten seconds of the game's time, ticking all the while on the busy core.
reloaded() {
    wait_until 60 eval '! gauge_full' || fail "the launch did not empty the gauge"
    wait_until 90 gauge_full || fail "the gauge did not fill again after the launch"
}
info_mapped() { [ -n "$(xdotool search --onlyvisible --name '^Info' 2>/dev/null | head -n1)" ]; }

start_display none
for _ in 1 2 3; do
    taskset -c "$CORE" bash -c 'while :; do :; done' &
    BUSY+=($!)
done
start_game taskset -c "$CORE" "$GAME"
wait_start_screen

xdotool type --delay 40 ddddd
xdotool key --delay 60 Left Left space
xdotool type --delay 80 wwaaf
reloaded
xdotool key p
xdotool type --delay 80 dddd
xdotool key p
xdotool type --delay 0 i
wait_until 60 info_mapped || fail "i did not show the information window"
xdotool key Return
wait_until 60 eval '! info_mapped' || fail "Return did not hide the information window"
xdotool type --delay 60 aaf
xdotool key F2
# The game left for a new one is kept as the last game at once.
wait_until 60 kept_as abandoned || fail "F2 kept no abandoned game: $(ls -R "$XDG_DATA_HOME" 2>&1)"
cp "$KEPT" "$WORK/first.zardavi-replay"
xdotool type --delay 60 dddwwf
reloaded
xdotool key --delay 60 Right Right space
xdotool type --delay 0 q
wait_exit 60
[ "$EXIT_STATUS" = 0 ] || fail "q ended the game with status $EXIT_STATUS: $(cat "$WORK/game.log")"
stop_busy
kept_as quit || fail "the quit game was not kept as the last game: $(head -n 5 "$KEPT" 2>&1)"

for record in "$WORK/first.zardavi-replay" "$KEPT"; do
    grep -q '^w ' "$record" || fail "$record holds no wake-up of the timers"
    "$REPLAY" --play "$record" >"$WORK/played.txt" 2>"$WORK/played.err" ||
        fail "a record of the starved game does not play back: $(cat "$WORK/played.err")"
done
echo "ok: a game starved of its core replays as it was played, before and after F2"
