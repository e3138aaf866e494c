#!/bin/bash
# The game natively on a Wayland desktop at scale 2 (a headless sway, as in
# scale_test.sh), through the window's states, each checked by screenshot:
# the scene drawn and crisp in a window, full screen with F11 (the scene
# fitted between black bars over the whole output), paused there with p
# (dimmed, still crisp) and on again with p, back in a window with Escape,
# paused and on again there, hidden in sway's scratchpad and shown again,
# and again after the information window (i) has been over it and gone
# (Return). The game draws its own frames there; each state asks something
# else of them: a new size, a widget over the scene, a surface shown again,
# another window's keyboard. Qt's warnings, but the one the game filters
# itself, would say Qt's way of painting and the game's are at odds: the
# game's output stays empty (it runs muted, so that no sound server is
# missed).
#   states_test.sh GAME-BINARY
. "$(dirname "$0")/../../../scripts/lib/wayland_session.sh"
. "$LIB/wayland.sh"
. "$HERE/scale_checks.sh"

start_sway 2560x2048 2 enable

# in_window WHAT: the game window in a window again, with the keyboard, its
# scene drawn, undimmed and crisp.
in_window() {
    wait_until 30 window_is "^$GAME_TITLE\$" "xdg_shell $APP_ID $GAME_X $GAME_Y 1024 768 0 1" ||
        fail "the game window is not back to 1024 x 768 with the keyboard $1: $(windows)"
    wait_until 30 shot_and drawn "$WORK/window.ppm" || fail "the game window was not seen drawn $1"
    # Polled: the enemy may pass over the city.
    wait_until 30 shot_and crisp "$WORK/window.ppm" || fail "the game window is not drawn crisp $1: $FIGURES"
    echo "ok: in a window $1 ($FIGURES)"
}

# paused_round SHOT CITY BAND WHERE: p, the scene seen dimmed and still crisp
# (the pause freezes it: one look), then p again and the dimming seen gone.
paused_round() {
    keys p
    wait_until 30 "$1" dimmed "$WORK/paused.ppm" "$3" || fail "p did not dim the scene $4"
    crisp "$WORK/paused.ppm" "$2" || fail "the paused scene is not drawn crisp $4: $FIGURES"
    echo "ok: paused $4 ($FIGURES)"
    keys p
    wait_until 30 "$1" drawn "$WORK/going.ppm" "$3" || fail "p again did not take the dimming away $4"
}

DISPLAY=$X_DISPLAY start_game --mute
shown xdg_shell "$APP_ID" "$WORK/first.ppm"
in_window "at first"

keys F11
wait_until 30 window_is "^$GAME_TITLE\$" "xdg_shell $APP_ID 0 0 1280 1024 1 1" ||
    fail "F11 did not make the window fill the output: $(windows)"
# The bars are black, and the scene's band is between them.
full_drawn() { drawn "$1" "$FULL_BAND" && [ "$(band "$1" 2560x64+0+0 '%[fx:int(maxima*255)]')" -le 8 ] &&
    [ "$(band "$1" 2560x64+0+1984 '%[fx:int(maxima*255)]')" -le 8 ]; }
wait_until 30 output_shot_and full_drawn "$WORK/full.ppm" ||
    fail "full screen does not show the scene fitted between black bars"
wait_until 30 output_shot_and crisp "$WORK/full.ppm" "$FULL_CITY" ||
    fail "the scene is not drawn crisp in full screen: $FIGURES"
echo "ok: full screen ($FIGURES)"
paused_round output_shot_and "$FULL_CITY" "$FULL_BAND" "in full screen"

keys Escape
in_window "after Escape"
paused_round shot_and "$WINDOW_CITY" "$WINDOW_BAND" "in a window"

# sway has no minimising; its scratchpad takes the window off the screen
# and gives it back.
# Off the screen, the window's box is sway's background, of one grey.
hidden() {
    screenshot "$WORK/hidden.ppm" &&
        [ "$(band "$WORK/hidden.ppm" 2048x1536+0+0 '%[fx:int((maxima - minima) * 255)]')" -le 2 ]
}
swaymsg -q "[app_id=$APP_ID] move scratchpad" || fail "sway did not move the window to its scratchpad"
wait_until 30 hidden || fail "the game window is still on the screen in sway's scratchpad"
swaymsg -q "[app_id=$APP_ID] scratchpad show" || fail "sway did not show the window from its scratchpad"
in_window "shown from the scratchpad"

keys i
wait_until 30 window_is '^Info' "xdg_shell $APP_ID 0 0 1280 1024 0 1" ||
    fail "i did not show the information window over the output, with the keyboard: $(windows)"
keys Return
wait_until 30 eval '[ -z "$(window "^Info")" ]' || fail "Return did not hide the information window: $(windows)"
in_window "after the information window"

quit native
[ ! -s "$WORK/game.log" ] || fail "the game wrote: $(head -c 2000 "$WORK/game.log")"
echo "ok: the game wrote nothing"
echo "ok: the window's states natively at scale 2"
