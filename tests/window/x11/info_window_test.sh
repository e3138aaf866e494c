#!/bin/bash
# The information window in a real X session, for what only the window system
# shows: i puts it over the whole screen, in front of the game window and with
# the keyboard; its ways back (Return, a click on its button and, under a
# window manager, the desktop's close shortcut) hide it and give the keyboard
# back to the game window, set up afresh. That the game runs on behind it and
# that every way back runs the setup are shown on the replay bed and in the
# shell on Qt's offscreen platform.
#   info_window_test.sh GAME-BINARY none|openbox
. "$(dirname "$0")/../../../scripts/lib/x11.sh"
. "$(dirname "$0")/../seen.sh"

GAME=$1
WM=$2

SCREEN="0 0 1280 1024"

info_window() { xdotool search --onlyvisible --name '^Info' 2>/dev/null | head -n1; }
info_mapped() { [ -n "$(info_window)" ]; }
focused_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# info_drawn: a screenshot shows the screen sky blue, the information
# window's colour (166, 202, 240), but for its text box and button: drawn
# over the whole screen, in front of the game.
info_drawn() {
    SKY=$(convert "$(shot)" -fill black +opaque 'rgb(166,202,240)' -fill white -opaque 'rgb(166,202,240)' \
        -format '%[fx:int(mean*100)]' info:)
    [ "$SKY" -ge 80 ]
}
info_placed() { [ "$(window_geometry "$1")" = "$SCREEN" ]; }

start_display "$WM"
start_game "$GAME"
G=$GAME_WINDOW
wait_start_screen
wait_count != "" || fail "the missile count was not seen clear of the enemy at the start ($WM)"
TEN=$COUNT

# round NAME COMMAND...: launches, shows the information window, checks it,
# goes back with COMMAND and waits for the game window, set up again.
round() {
    local name=$1 info owner
    shift
    xdotool type --delay 0 f
    wait_count != "$TEN" || fail "f did not change the missile count ($name, $WM)"

    xdotool type --delay 0 i
    wait_until 30 info_mapped || fail "i did not show the information window ($name, $WM)"
    info=$(info_window)
    wait_until 30 focused_on "$info" || fail "the information window has not the keyboard ($name, $WM)"
    wait_until 30 info_placed "$info" ||
        fail "the information window is at '$(window_geometry "$info")', not over the screen ($name, $WM)"
    # A dialog of the game window: no task bar entry of its own, kept above it.
    owner=$(xprop -id "$info" WM_TRANSIENT_FOR | awk '{print $NF}')
    [ "$((owner))" = "$G" ] || fail "the information window is transient for '$owner', not the game window $G ($name, $WM)"
    wait_until 30 info_drawn || fail "the information window was not seen in front: the screen $SKY% sky blue ($name, $WM)"
    # Typed into it, q would end the game were it to reach it.
    xdotool type --delay 0 q

    "$@"
    wait_until 30 eval '! info_mapped' || fail "$name did not hide the information window ($WM)"
    wait_until 30 focused_on "$G" || fail "the game window has not the keyboard after $name ($WM)"
    wait_count = "$TEN" || fail "the missile count is not back at 10 after $name: no setup ($WM)"
    game_exited && fail "the game ended: the q typed into the information window reached it ($name, $WM)"
    echo "ok: $name ($WM)"
}

click_button() {
    xdotool mousemove 532 444 click 1
    pointer_off
}

round Return xdotool key Return
round "a click on Kilépés" click_button
if [ "$WM" = openbox ]; then
    round Alt+F4 xdotool key alt+F4
fi

xdotool type --delay 0 q
wait_exit 30
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game after the returns (got $EXIT_STATUS, $WM)"
echo "ok: information window ($WM)"
