#!/bin/bash
# Full-screen play in a real X window: F11 makes the game window cover the
# screen with the scene fitted into it, its 4:3 shape kept, centred between
# black bars; F11 again, or Escape, puts it back at 1024 x 768 at the
# screen's top-left corner. Under a window manager the window carries its
# full-screen state (_NET_WM_STATE_FULLSCREEN) while it covers the screen, so
# that panels keep off it, and loses it on the way back. The game runs on
# across every switch and is not set up again: a missile launched before the
# switches stays launched.
#   full_screen_test.sh GAME-BINARY none|openbox
. "$(dirname "$0")/../../../scripts/lib/x11.sh"

GAME=$1
WM=$2

# A 16:9 screen: the scene is fitted to its height, 1080 / 768 = 1.40625
# screen pixels to a scene pixel, 1440 wide, from column 240.
SCREEN_W=1920
SCREEN_H=1080
SCENE_LEFT=240
SCENE_W=1440

start_display "$WM" "${SCREEN_W}x${SCREEN_H}"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
start_game "$GAME"
W=$GAME_WINDOW
check_start_screen "$W" "($WM)"

# wait_for SECONDS WHAT COMMAND...: runs COMMAND until it succeeds, failing
# with WHAT once SECONDS have passed.
wait_for() {
    local seconds=$1 what=$2
    local deadline=$((SECONDS + seconds))
    shift 2
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what (waited $seconds s)"
        sleep 0.25
    done
}

# poll SECONDS WHAT COMMAND...: the same, with a fresh screenshot in
# $WORK/now.png before each try.
poll() {
    local seconds=$1 what=$2
    shift 2
    wait_for "$seconds" "$what" after_screenshot "$@"
}
after_screenshot() {
    screenshot "$WORK/now.png"
    "$@"
}

geometry_is() { [ "$(window_geometry "$W")" = "$1" ]; }

# full_screen_state_is yes|no: whether the window manager has the game
# window in its full-screen state.
full_screen_state_is() {
    local state
    state=$(xprop -id "$W" _NET_WM_STATE 2>/dev/null)
    case "$1:$state" in
        yes:*_NET_WM_STATE_FULLSCREEN*) return 0 ;;
        yes:*) return 1 ;;
        no:*_NET_WM_STATE_FULLSCREEN*) return 1 ;;
        no:*) return 0 ;;
    esac
}

# Label1 shows the missiles left: "10" has a second digit at columns 631 to
# 637, "9" has none. (Polled: the enemy may be passing over the label.)
one_digit_missile_count() {
    [ "$(count_pixels "$WORK/now.png" 631 8 7 13 dark)" -eq 0 ] &&
        [ "$(count_pixels "$WORK/now.png" 624 8 7 13 dark)" -ge 4 ]
}

fitted_scene_with_bars() {
    local all bar_w=$((SCENE_LEFT - 4)) left right scene
    all=$((bar_w * SCREEN_H))
    left=$(count_pixels "$WORK/now.png" 0 0 "$bar_w" "$SCREEN_H" dark)
    right=$(count_pixels "$WORK/now.png" $((SCENE_LEFT + SCENE_W + 4)) 0 "$bar_w" "$SCREEN_H" dark)
    # The scene's light bottom band reaches right to the scene's edges.
    scene=$(count_pixels "$WORK/now.png" $((SCENE_LEFT + 2)) 1050 $((SCENE_W - 4)) 25 dark)
    [ "$left" -eq "$all" ] && [ "$right" -eq "$all" ] && [ "$scene" -eq 0 ]
}

xdotool key f
poll 30 "f did not launch: Label1 never showed 9 missiles left" one_digit_missile_count
# What the gauge showed before the switches, for the proof that the game ran
# on through them (below).
gauge_before=$(count_pixels "$WORK/now.png" 114 10 189 13 green)

for way_back in F11 Escape; do
    xdotool key F11
    poll 30 "F11 did not make the window cover the ${SCREEN_W}x${SCREEN_H} screen ($WM): $(window_geometry "$W")" \
        geometry_is "0 0 $SCREEN_W $SCREEN_H"
    poll 30 "full screen does not show the scene centred between black bars ($WM)" fitted_scene_with_bars
    if [ "$WM" = openbox ]; then
        wait_for 30 "F11 did not put the window in the window manager's full-screen state: $(xprop -id "$W" _NET_WM_STATE)" \
            full_screen_state_is yes
    fi

    xdotool key "$way_back"
    poll 30 "$way_back did not bring the window back to 1024 x 768 at 0, 0 ($WM): $(window_geometry "$W")" \
        geometry_is "0 0 1024 768"
    if [ "$WM" = openbox ]; then
        wait_for 30 "$way_back left the window in the window manager's full-screen state" full_screen_state_is no
    fi
    # No setup ran: the launch is still counted.
    poll 30 "the game was set up again after full screen and $way_back ($WM)" one_digit_missile_count
done

# The game ran on through the switches: the reload of the launch before them
# has stepped the gauge on since (a step is some 200 green pixels), or the
# game has ended meanwhile, which only its timers can do. A game that stood
# still shows neither. (Waiting for a full gauge instead would be a game of
# chance: an ending stops the reload where it is.)
gauge_stepped_on() { [ "$(count_pixels "$WORK/now.png" 114 10 189 13 green)" -ge $((gauge_before + 150)) ]; }
# Label5's area: RAKÉTA BETÖLTVE again at the reload's end, or GAME OVER;
# the enemy passing through spans no more than 73 columns.
label5_written() { [ "$(red_columns "$WORK/now.png" 16 72 420 56)" -ge 150 ]; }
ran_on() { gauge_stepped_on || label5_written; }
poll 60 "the game stood still through the switches: the gauge stayed at $gauge_before green pixels and Label5 empty ($WM)" ran_on

xdotool type q
wait_exit 5
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game (got $EXIT_STATUS)"
echo "ok: full screen ($WM)"
