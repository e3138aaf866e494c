#!/bin/bash
# The game's sound through a private PulseAudio server with a null sink whose
# monitor is recorded and measured: with the music at 0 a launch is heard and
# nothing before it, nothing is heard while muted with m, and the game plays
# on silently with no server at all and when its server is killed mid-game,
# sounding again once it is back. Then with the music at its default: it is
# heard under the game, the launch stands above it by the margin below, it
# stops in the pause and goes on after it, and m silences both.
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

# settings TEXT: zardavi.conf as the player left it.
settings() {
    mkdir -p "$XDG_CONFIG_HOME/zardavi"
    printf '%b' "$1" >"$XDG_CONFIG_HOME/zardavi/zardavi.conf"
}

start_display none

# 1. A launch is heard, and nothing before it: at music 0 nothing else sounds.
settings '[sound]\nmusic=0\n'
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
kill "$GAME_PID" && wait "$GAME_PID" 2>/dev/null
GAME_PID=""

# 5. The music at its default: heard under the game, and throughout.
# The launch's loudest moment stands at least this many times above the
# music's (6 dB): the music is lowered under it, and quieter to begin with.
MARGIN=2
settings '[sound]\nmuted=false\n'
start_server
start_recording "$WORK/music.raw"
start_game "$GAME"
check_start_screen "$GAME_WINDOW"
wait_recorded $((2 * RATE))
wait_for "the music heard" 30 'heard $(($(recorded) - RATE / 2)) $((RATE / 2))'
start=$(recorded)
wait_recorded $((start + 2 * RATE))
for at in $(seq "$start" $((RATE / 10)) $((start + 2 * RATE - RATE / 10))); do
    heard "$at" $((RATE / 10)) || fail "the music fell silent at sample $at"
done
echo "ok: the music is heard under the game"

# music_level FROM COUNT: the median of the loudest samples of each tenth of
# a second there; an enemy's shot now and then does not move it.
music_level() {
    local at
    for at in $(seq "$1" $((RATE / 10)) $(($1 + $2 - RATE / 10))); do loudest "$at" $((RATE / 10)); done |
        sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

# 6. A launch stands above the music.
wait_for "the pair loaded" 60 loaded_label_shown
mark=$(recorded)
xdotool key f
wait_recorded $((mark + 3 * RATE / 2))
music=$(music_level $((mark - 2 * RATE)) $((2 * RATE)))
launch=$(loudest "$mark" "$RATE")
awk -v l="$launch" -v m="$music" -v k="$MARGIN" 'BEGIN {exit !(l >= k * m)}' ||
    fail "the launch at $launch is not $MARGIN times the music's $music"
echo "ok: the launch ($launch) stands above the music ($music)"

# quiet_within SECONDS: until a half second of silence has been recorded.
quiet_within() {
    wait_for "a silent half second" "$1" '! heard $(($(recorded) - RATE / 2)) $((RATE / 2))'
}

# 7. The pause stops the music; it goes on after it.
xdotool key p
quiet_within 30
silent_from=$(recorded)
wait_recorded $((silent_from + RATE))
heard "$silent_from" "$RATE" && fail "sound in the pause: $(loudest "$silent_from" "$RATE")"
xdotool key p
wait_for "the music again after the pause" 30 'heard $(($(recorded) - RATE / 2)) $((RATE / 2))'
echo "ok: the music stops in the pause and goes on after it"

# 8. m silences the music and the effects alike.
xdotool key m
quiet_within 30
silent_from=$(recorded)
wait_for "the pair loaded again" 60 loaded_label_shown
xdotool key f
wait_recorded $(($(recorded) + 3 * RATE / 2))
heard "$silent_from" $(($(recorded) - silent_from)) &&
    fail "sound with m: $(loudest "$silent_from" $(($(recorded) - silent_from)))"
xdotool key m
wait_for "the music again after m" 30 'heard $(($(recorded) - RATE / 2)) $((RATE / 2))'
echo "ok: m silences the music and the effects"
