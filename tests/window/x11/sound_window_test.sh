#!/bin/bash
# The game's sound through a private PulseAudio server with a null sink whose
# monitor is recorded and measured: a launch is heard, nothing is heard while
# muted with m, and the game plays on silently with no server at all and when
# its server is killed mid-game, sounding again once it is back.
#   sound_window_test.sh GAME-BINARY
GAME=$1
. "$(dirname "$0")/../../../scripts/lib/x11.sh"
. "$(dirname "$0")/../../../scripts/lib/pulse.sh"

# wait_for WHAT SECONDS CONDITION: polls the condition; the deadline is generous.
wait_for() {
    local n
    for n in $(seq $(($2 * 20))); do
        eval "$3" && return 0
        sleep 0.05
    done
    fail "$1: not within $2 s"
}

# wait_recorded SAMPLES: until the recording holds that many samples.
wait_recorded() { wait_for "$1 samples recorded" 30 "[ \$(recorded) -ge $1 ]"; }

# A quiet moment: nothing in the last half second (the enemy's shots sound
# too, at random).
wait_quiet() {
    wait_for "a quiet moment" 60 \
        '[ $(recorded) -gt $((RATE / 2)) ] && ! heard $(($(recorded) - RATE / 2)) $((RATE / 2))'
}

loaded_label_shown() {
    screenshot "$WORK/label.png"
    [ "$(count_pixels "$WORK/label.png" 16 72 420 56 red)" -ge 300 ]
}

said_no_sound() { grep -c 'nem szól a hang' "$WORK/game.log"; }

game_windows() { xdotool search --onlyvisible --class zardavi 2>/dev/null | wc -l; }

start_display none

# 1. A launch is heard, and nothing before it.
start_server
start_recording "$WORK/before.raw"
start_game "$GAME"
check_start_screen "$GAME_WINDOW"
wait_quiet
mark=$(recorded)
xdotool key f
# A null sink that has been idle may take a few hundred milliseconds to
# start again: a second is allowed.
wait_recorded $((mark + 3 * RATE / 2))
heard $((mark - RATE / 2)) $((RATE / 2)) && fail "something sounded just before the launch"
heard "$mark" "$RATE" || fail "the launch was not heard within a second of f"
echo "ok: the launch is heard ($(loudest "$mark" "$RATE") at its loudest)"

# 2. Nothing with m, not even a launch once the pair is loaded again.
xdotool key m
# What was on its way to the speaker before m may still come out.
muted_at=$(($(recorded) + RATE))
wait_for "the pair loaded again" 60 loaded_label_shown
xdotool key f
wait_recorded $(($(recorded) + 3 * RATE / 2))
heard "$muted_at" $(($(recorded) - muted_at)) && fail "sound with m: $(loudest "$muted_at" $(($(recorded) - muted_at)))"
grep -qx "muted=true" "$XDG_CONFIG_HOME/zardavi/zardavi.conf" || fail "m was not remembered: $(cat "$XDG_CONFIG_HOME/zardavi/zardavi.conf" 2>&1)"
echo "ok: nothing is heard with m"

# 3. The server killed mid-game: the game plays on and says so once; with m
# again the sound comes back once a server is there.
stop_sound
wait_for "one line on standard error" 30 '[ "$(said_no_sound)" = 1 ]'
xdotool key m
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended with its server: $(cat "$WORK/game.log")"
sleep 1
start_server
start_recording "$WORK/after.raw"
# The enemy's shots are cues too; a launch is tried as well each time the
# pair is loaded.
wait_for "sound again after the server came back" 90 \
    '{ loaded_label_shown && xdotool key f; } ; heard 0 "$(recorded)"'
[ "$(said_no_sound)" = 1 ] || fail "the missing server was reported $(said_no_sound) times"
[ "$(game_windows)" = 1 ] || fail "a box or another window appeared"
echo "ok: the game played on without its server, and sounds again"

# 4. No server at all: the game plays and answers its keys.
stop_sound
kill "$GAME_PID" && wait "$GAME_PID" 2>/dev/null
GAME_PID=""
rm -f "$XDG_CONFIG_HOME/zardavi/sound"
start_game "$GAME"
check_start_screen "$GAME_WINDOW"
xdotool key f
wait_for "the launch seen without a server" 30 '! loaded_label_shown'
wait_for "one line on standard error" 30 '[ "$(said_no_sound)" = 1 ]'
sleep 1
[ "$(said_no_sound)" = 1 ] || fail "the missing server was reported $(said_no_sound) times"
[ "$(game_windows)" = 1 ] || fail "a box or another window appeared"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended without a server: $(cat "$WORK/game.log")"
echo "ok: no server, the game plays on silently"
