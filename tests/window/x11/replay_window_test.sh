#!/bin/bash
# A game played with real keys at real speed is recorded by the running game,
# and watched again it ends on the scene the player saw. The game is steered
# and launched for a few seconds, paused, looked at, and quit; its replay is
# then in the data folder, of the replay type the package registers, plays
# back to its end without departing (zardavi-replay --play), and opened as a
# file manager opens it (the file alone on the command line) it shows, once
# played, the very pixels the paused game showed, under its banner.
#   replay_window_test.sh GAME-BINARY ZARDAVI-REPLAY MIME-XML
. "$(dirname "$0")/../../../scripts/lib/x11.sh"
. "$(dirname "$0")/../seen.sh"

GAME=$1
REPLAY=$2
MIME=$3

export XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config
KEPT=$XDG_DATA_HOME/zardavi/replays/last.zardavi-replay

# The scene above the watch window's banner: all that both windows show alike.
scene_sum() { convert "$1" -crop 1024x720+0+0 +repage -depth 8 rgb:- | md5sum; }

start_display none
start_game "$GAME"
wait_start_screen

xdotool type --delay 40 ddddd
xdotool key --delay 60 Left Left space
xdotool type --delay 80 wwaaf
sleep 2
xdotool key p
# Paused, the pause shows and the scene stands still: two looks a moment
# apart are the same. (Two alike are not enough: a game starved of the
# processor for that moment, not yet paused, shows two alike too.)
until_time=$(deadline 30)
while :; do
    PAUSED=$(shot)
    if pause_shown "$PAUSED"; then
        sleep 0.3
        again=$(shot)
        [ "$(scene_sum "$PAUSED")" = "$(scene_sum "$again")" ] && break
    fi
    before "$until_time" || fail "the game did not stand still under the pause"
done
xdotool key q
wait_exit 30
[ "$EXIT_STATUS" = 0 ] || fail "q ended the game with status $EXIT_STATUS: $(cat "$WORK/game.log")"
[ -s "$KEPT" ] || fail "the quit game left no replay at $KEPT: $(ls -R "$XDG_DATA_HOME" 2>&1)"

# The type a file manager sees, from the package's shared-mime-info entry.
mkdir -p "$WORK/mime/mime/packages"
cp "$MIME" "$WORK/mime/mime/packages/"
update-mime-database "$WORK/mime/mime" >"$WORK/mime.log" 2>&1 ||
    fail "update-mime-database refused the replay type: $(cat "$WORK/mime.log")"
type=$(XDG_DATA_DIRS=$WORK/mime:/usr/share gio info -a standard::content-type "$KEPT" | sed -n 's/.*content-type: //p')
[ "$type" = application/x-zardavi-replay ] || fail "a kept replay is of type '$type'"

"$REPLAY" --play "$KEPT" >"$WORK/played.txt" 2>"$WORK/played.err" ||
    fail "the replay does not play back to its end: $(cat "$WORK/played.err")"
grep -q '^Image2 ' "$WORK/played.txt" || fail "zardavi-replay printed no scene: $(head "$WORK/played.txt")"

"$GAME" "$KEPT" >"$WORK/watch.log" 2>&1 &
GAME_PID=$!
GAME_WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --class zardavi 2>/dev/null | head -n1)
[ -n "$GAME_WINDOW" ] || fail "watching opened no window: $(cat "$WORK/watch.log")"
pointer_off
expected=$(scene_sum "$PAUSED")
until_time=$(deadline 90)
until [ "$(scene_sum "$(shot)")" = "$expected" ]; do
    before "$until_time" || fail "the replay did not end on the scene the player saw: $(cat "$WORK/watch.log")"
    game_exited && fail "the watch window went away: $(cat "$WORK/watch.log")"
done
xdotool key q
wait_exit 30
[ "$EXIT_STATUS" = 0 ] || fail "q ended the watching with status $EXIT_STATUS: $(cat "$WORK/watch.log")"

# The same replay kept as the fastest victory: v shows it over the game, and
# q, typed at either window, quits the game, counted (without a window
# manager it once did nothing typed at the game window, and on the replay's
# only closed the replay).
cp "$KEPT" "$XDG_DATA_HOME/zardavi/replays/v.zardavi-replay"
for at in replay game; do
    printf '%s\n' 'zardavi-results 1' 'games 1' 'victories 1' 'shot-down 0' 'city-taken 0' 'unfinished 0' \
        'victory 5000000 3 2 2027-01-02T10:00:00Z v.zardavi-replay' end >"$XDG_DATA_HOME/zardavi/results"
    start_game "$GAME"
    wait_start_screen
    xdotool key v
    wait_until 30 test "$(xdotool search --onlyvisible --class zardavi 2>/dev/null | wc -l)" -ge 2 ||
        fail "v showed no replay window: $(cat "$WORK/game.log")"
    if [ $at = game ]; then xdotool key --window "$GAME_WINDOW" q; else xdotool key q; fi
    wait_exit 30
    [ "$EXIT_STATUS" = 0 ] || fail "q at the $at window with the replay open: status $EXIT_STATUS: $(cat "$WORK/game.log")"
    grep -qx 'games 2' "$XDG_DATA_HOME/zardavi/results" ||
        fail "the game quit at the $at window is not counted: $(cat "$XDG_DATA_HOME/zardavi/results")"
done
echo "ok: a game recorded in the real window is watched again to the scene the player saw"
