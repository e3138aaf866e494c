#!/bin/bash
# The settings window (F3) in the built game's real window, in a run started
# with --mute. While it is open the game stands still: the pause shows over
# the dimmed scene, and screenshots seconds apart are the same. Escape gives
# the game back running. Then F3 again and Save: the file keeps the sound as
# it was before this run, not the --mute of this run alone.
#   settings_hold_window_test.sh GAME-BINARY
. "$(dirname "$0")/../../../scripts/lib/x11.sh"
. "$(dirname "$0")/../seen.sh"

GAME=$1

export XDG_CONFIG_HOME="$WORK/config"
export XDG_DATA_HOME="$WORK/data"
CONF="$XDG_CONFIG_HOME/zardavi/zardavi.conf"
mkdir -p "$XDG_CONFIG_HOME/zardavi"
cat >"$CONF" <<'EOF'
[sound]
muted=false
EOF
cat >"$WORK/muted-game" <<EOF
#!/bin/sh
exec "$GAME" --mute
EOF
chmod +x "$WORK/muted-game"

window_sum() { convert "$1" -crop 1024x768+0+0 +repage -depth 8 rgb:- | md5sum; }

# open_settings: F3, then waits for the settings window to take the keyboard
# and sets SETTINGS to it.
open_settings() {
    local n
    xdotool key F3
    for n in $(seq 200); do
        SETTINGS=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
        [ -n "$SETTINGS" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$SETTINGS" ] && return 0
        sleep 0.1
    done
    fail "F3 did not open the settings window with the keyboard"
}

back_in_game() {
    local n
    for n in $(seq 200); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$GAME_WINDOW" ] && return 0
        sleep 0.1
    done
    fail "the game window did not get the keyboard back from the settings window"
}

start_display none
start_game "$WORK/muted-game"
wait_start_screen
wait_descent 30

open_settings '^Beállítások$'
# Off the game window, so that the whole scene can be seen behind it.
xdotool windowmove "$SETTINGS" 1030 0
until_time=$(deadline 20)
while held=$(shot); ! pause_shown "$held"; do
    before "$until_time" || fail "the game showed no pause behind the settings window"
done
sleep 5
[ "$(window_sum "$held")" = "$(window_sum "$(shot)")" ] ||
    fail "the game changed on screen within 5 s behind the settings window"

xdotool key Escape
back_in_game
until_time=$(deadline 20)
while pause_shown "$(shot)"; do
    before "$until_time" || fail "the pause stayed after the settings window closed"
done
wait_descent 30

# Save, the button before Cancel, which is the last control: nothing
# changed, and the file keeps the sound on.
open_settings '^Beállítások$'
xdotool key shift+Tab shift+Tab space
back_in_game
grep -q '^muted=false$' "$CONF" || fail "the save did not keep muted=false: $(cat "$CONF")"
# Only the save writes it: a file with no trace of it means Save was not pressed.
[ "$(grep -c '^\[' "$CONF")" -gt 1 ] || fail "Save did not write the settings: $(cat "$CONF")"

xdotool type --delay 0 q
wait_exit 10
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game (got $EXIT_STATUS)"
echo "ok: the game stood still behind the settings window, went on after it, and --mute was not saved"
