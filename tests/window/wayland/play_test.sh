#!/bin/bash
# The game on a Wayland desktop, natively: a headless sway at scale 1 on a
# 1280 x 1024 output, with XWayland off, so that a game that went through
# X11 would find no display at all. Its window is 1024 x 768 under its
# desktop entry's name, has the keyboard from its first showing (sway has no
# pointer here, so no click could have given it), and answers a player's
# keys: the steering keys, Space, F11 and Escape, i and the information
# window's Return, F2 and q. A resize asked of sway leaves it 1024 x 768.
#   play_test.sh GAME-BINARY
. "$(dirname "$0")/../../../scripts/lib/wayland_session.sh"
. "$LIB/wayland.sh"
. "$HERE/../seen.sh"

OUTPUT_W=1280
OUTPUT_H=1024

# windowed: whether the game window is a native window of 1024 x 768, not
# full screen, with the keyboard, under the desktop entry's name.
windowed() { find_game && window_is "^$GAME_TITLE\$" "xdg_shell $APP_ID $GAME_X $GAME_Y 1024 768 0 1"; }

# The information window: over the whole output, with the keyboard.
info_shown() { window_is '^Info' "xdg_shell $APP_ID 0 0 $OUTPUT_W $OUTPUT_H 0 1"; }
info_gone() { [ -z "$(window '^Info')" ]; }

# info_round [COMMAND...]: i, the information window shown, COMMAND run
# while it is, and Return, which hides it and gives the keyboard back to the
# game window. Its setup brings a new enemy to the top (and leaves the plane
# where it is).
info_round() {
    keys i
    wait_until 30 info_shown || fail "i did not show the information window over the output, with the keyboard: $(windows)"
    "$@"
    keys Return
    wait_until 30 info_gone || fail "Return did not hide the information window: $(windows)"
    wait_until 30 windowed || fail "the game window has not the keyboard back after Return: $(windows)"
}

# clear_sky: new enemies until one comes down clear of the plane, its
# columns (and those of its shots) some 80 pixels beside the plane's. One
# over the plane would shoot it down or ram it while the plane is watched.
# None for 20 s means the game has ended (the city can be taken within
# seconds of any moment) or its enemy has sunk below the window for good,
# which it does when it fires no volley while it crosses the city's band;
# the longer a busy machine makes the test, the likelier either is. F2 then
# starts another game, with the plane where this test keeps it, at its
# start.
enemy_seen() { read -r _ ENEMY_X < <(enemy "$(shot)") && [ -n "$ENEMY_X" ]; }
clear_sky() {
    local n seen=0
    for n in $(seq 10); do
        if ! wait_until 20 enemy_seen; then
            keys F2
            continue
        fi
        seen=$((seen + 1))
        if [ $((ENEMY_X + 83)) -lt "$START_LEFT" ] || [ "$ENEMY_X" -gt $((START_LEFT + 83)) ]; then
            return 0
        fi
        info_round
    done
    [ "$seen" -gt 0 ] || fail "no enemy came into sight in ten games"
    fail "ten enemies in a row came down over the plane"
}

# steps KEY AXIS FROM BY: types KEY and waits until the plane's AXIS (left or
# top), seen at FROM, has moved; it must have moved by BY.
steps() {
    local key=$1 axis=$2 from=$3 by=$4 now until_time
    keys "$key"
    until_time=$(deadline 30)
    while :; do
        now=$("plane_$axis" "$(shot)")
        [ -n "$now" ] && [ "$now" != "$from" ] && break
        before "$until_time" || fail "$key did not move the plane (its $axis stayed at '$now')"
    done
    [ "$now" -eq $((from + by)) ] || fail "$key moved the plane's $axis from $from to $now, not by $by"
}

# launch: Space, and the missile count changes; sets LAUNCHED to its look.
launch() {
    keys space
    wait_count != "$TEN" || fail "Space did not launch: the missile count did not change"
    LAUNCHED=$COUNT
}

# light FILE X Y W H: whether every pixel of the area is light.
light() { [ "$(scan "$@" 'r + g + b < 400 {n++} END {print n + 0}')" -eq 0 ]; }
# dark FILE X Y W H: whether every pixel of the area is dark.
dark() { [ "$(scan "$@" 'r + g + b >= 150 {n++} END {print n + 0}')" -eq 0 ]; }

start_sway ${OUTPUT_W}x$OUTPUT_H 1 disable
start_game
wait_until 30 windowed ||
    fail "the game window is not a native 1024 x 768 window named $APP_ID with the keyboard: $(windows)"
wait_start_screen
wait_count != "" || fail "the missile count was not seen clear of the enemy at the start"
TEN=$COUNT

clear_sky
TOP=$(plane_top "$(shot)")
steps d left "$START_LEFT" 5
steps Left left $((START_LEFT + 5)) -5
steps w top "$TOP" -5
steps Down top $((TOP - 5)) 5
launch
echo "ok: the keys steer and Space launches, with no click first"

# The information window covers the output, in front, with the keyboard; its
# Return gives the keyboard back to the game window, set up afresh: the
# missile count back at 10.
info_drawn() {
    output_shot "$WORK/info.ppm"
    SKY=$(convert "$WORK/info.ppm" -fill black +opaque 'rgb(166,202,240)' -fill white -opaque 'rgb(166,202,240)' \
        -format '%[fx:int(mean*100)]' info:)
    [ "$SKY" -ge 80 ]
}
# Drawn in front, and a q typed into it, which would end the game were it to
# reach it.
in_front_with_keys() {
    wait_until 30 info_drawn || fail "the information window was not seen in front: the output $SKY% sky blue"
    keys q
}
info_round in_front_with_keys
wait_count = "$TEN" || fail "the missile count is not back at 10 after Return: no setup"
game_exited && fail "the game ended: the q typed into the information window reached it"
echo "ok: the information window and its Return"

# Full screen on a 5:4 output: the scene fitted to its width, 1.25 output
# pixels to a scene pixel, 960 rows from row 32, between black bars. The
# scene's light bottom band (its rows 742 to 767) reaches the output's sides.
fitted_between_bars() {
    output_shot "$WORK/full.ppm"
    dark "$WORK/full.ppm" 0 0 $OUTPUT_W 30 && dark "$WORK/full.ppm" 0 994 $OUTPUT_W 30 &&
        light "$WORK/full.ppm" 0 962 $OUTPUT_W 28
}
clear_sky
launch
keys F11
wait_until 30 window_is "^$GAME_TITLE\$" "xdg_shell $APP_ID 0 0 $OUTPUT_W $OUTPUT_H 1 1" ||
    fail "F11 did not make the window fill the output: $(windows)"
wait_until 30 fitted_between_bars || fail "full screen does not show the scene fitted between black bars"
keys Escape
wait_until 30 windowed || fail "Escape did not bring the window back to 1024 x 768: $(windows)"
# The game ran on, not set up again: the launch is still counted.
wait_count = "$LAUNCHED" || fail "the game was set up again after full screen and back"
echo "ok: F11 and Escape"

# F2: a new game, the plane back at its start, which the information
# window's setup does not do, and the missile count at 10.
new_game() {
    local s
    s=$(shot)
    [ "$(plane_left "$s")" = "$START_LEFT" ] && [ "$(gauge "$s")" -ge 1000 ] && [ "$(label5 "$s")" -ge 300 ]
}
steps d left "$START_LEFT" 5
keys F2
wait_until 30 new_game || fail "F2 did not start a new game: the plane at $(plane_left "$(shot)"), not $START_LEFT"
wait_count = "$TEN" || fail "F2 did not bring the missile count back to 10"
echo "ok: F2"

# Asked by sway to take 800 x 600, the game keeps drawing its 1024 x 768 at
# the corner of the box sway gives it: the scene's light bottom band spans
# the whole width. A d typed after the request is read after it, so the
# plane's step shows that the game has had the request.
sway_resized() {
    local w h
    read -r _ _ _ _ w h _ < <(window "^$GAME_TITLE\$")
    [ "$w x $h" = "800 x 600" ]
}
clear_sky
swaymsg "[app_id=\"$APP_ID\" title=\"^$GAME_TITLE\$\"] resize set 800 600" >/dev/null ||
    fail "sway refused the resize"
wait_until 30 sway_resized || fail "sway did not resize the window's box: $(windows)"
# sway places the smaller box anew (centred): the game is looked for again
# until the plane is seen where it stood, so that the step is measured in
# the box where the game is drawn now.
plane_in_place() { find_game && [ "$(plane_left "$(shot)")" = "$START_LEFT" ]; }
wait_until 30 plane_in_place || fail "after sway's resize the plane is not seen at $START_LEFT: $(windows)"
steps d left "$START_LEFT" 5
# Polled: an enemy's shot or an explosion may cross the band in one frame.
band_whole() { light "$(shot)" 0 744 1024 24; }
wait_until 30 band_whole || fail "after sway's resize the window is no longer 1024 x 768 (no bottom band across it)"
echo "ok: a resize leaves the window 1024 x 768"

quit_by_q 30
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game with status 0 within 30 s (got $EXIT_STATUS); windows: $(windows); the game said: $(cat "$WORK/game.log")"
echo "ok: Wayland, natively"
