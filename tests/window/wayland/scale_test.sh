#!/bin/bash
# The game on a Wayland desktop at scale 2 (a headless sway, its output
# 2560 x 2048 device pixels, 1280 x 1024 of the layout's): the window is
# 1024 x 768 of the layout's pixels and 2048 x 1536 of the screen's, and
# drawn crisp at the screen's resolution, natively, though XWayland is there. The same game through XWayland
# (-platform xcb), which draws 1024 x 768 pixels for the compositor to blow
# up, fails the same check: the check can tell.
#   scale_test.sh GAME-BINARY
. "$(dirname "$0")/../../../scripts/lib/wayland_session.sh"
. "$LIB/wayland.sh"

start_sway 2560x2048 2 enable

# The city, rows 620 to 739 of the scene: lit windows and building edges
# everywhere, in screen pixels, and no counter or text.
CITY="2048x240+0+1240"

# measure FILE: the city's STEP and COPIES (see sharpness.py) as "STEP
# COPIES REFERENCE", REFERENCE the STEP of the city's 1x frame (2 x 2
# screen pixels averaged) blown up smoothly (bilinear) to the screen's size.
measure() {
    convert "$1" -crop "$CITY" +repage -colorspace Gray -depth 8 "$WORK/city.pgm"
    convert "$WORK/city.pgm" -scale 50% -filter Triangle -resize 200% "$WORK/reference.pgm"
    echo "$(python3 -B "$HERE/sharpness.py" "$WORK/city.pgm") $(python3 -B "$HERE/sharpness.py" "$WORK/reference.pgm" | cut -d' ' -f1)"
}

# crisp FILE: whether the city is drawn at the screen's resolution: its
# steps at least 1.75 times those of the smooth blow-up of its 1x frame
# (measured: 2.1 drawn natively, 1.46 for a frame that is itself such a
# blow-up), and no more than 5 % of its rows and columns copies of their
# neighbours (a frame blown up by copying pixels has half). Sets FIGURES.
crisp() {
    local step copies reference
    read -r step copies reference < <(measure "$1")
    FIGURES="steps $step against $reference of a smooth blow-up, $copies % rows and columns copied"
    awk -v s="$step" -v c="$copies" -v r="$reference" 'BEGIN {exit !(s >= 1.75 * r && c <= 5)}'
}

# drawn FILE: whether the frame is on the screen: the scene's light bottom
# band (its rows 744 to 767) across the whole window.
drawn() {
    [ "$(convert "$1" -crop 2048x48+0+1488 +repage -colorspace Gray -format '%[fx:int(minima*255)]' info:)" -ge 120 ]
}

# shown SHELL ID FILE: waits for the game window, 1024 x 768 of the layout's
# pixels with the keyboard, then for its frame, 2048 x 1536 screen pixels,
# in FILE.
shown() {
    wait_until 30 window_is "^$GAME_TITLE\$" "$1 $2 $GAME_X $GAME_Y 1024 768 0 1" ||
        fail "no $1 game window of 1024 x 768 with the keyboard: $(windows)"
    wait_until 30 shot_and drawn "$3" || fail "the game window was not seen drawn ($1)"
    [ "$(identify -format '%w %h' "$3")" = "2048 1536" ] ||
        fail "the screenshot of the window is $(identify -format '%w x %h' "$3"), not 2048 x 1536 ($1)"
}

# shot_and CHECK FILE: a screenshot of the window in FILE, then the check.
shot_and() { screenshot "$2" && "$1" "$2"; }

quit() {
    keys q
    wait_exit 30
    [ "$EXIT_STATUS" = 0 ] || fail "q did not end the game with status 0 within 30 s (got $EXIT_STATUS, $1)"
}

# Natively though XWayland is there: at scale 2 only Wayland draws crisp.
DISPLAY=$X_DISPLAY start_game
shown xdg_shell "$APP_ID" "$WORK/native.ppm"
# Polled: the enemy may pass over the city, and the first frame may be on
# the screen before all of it is.
wait_until 30 shot_and crisp "$WORK/native.ppm" ||
    fail "the native window is not drawn crisp at scale 2: $FIGURES"
echo "ok: native, crisp ($FIGURES)"

# The check on a smooth blow-up of the native frame's 1x picture: what a
# compositor scaling smoothly would show.
convert "$WORK/native.ppm" -scale 50% -filter Triangle -resize 200% "$WORK/smooth.ppm"
crisp "$WORK/smooth.ppm" && fail "the crispness check passes a smooth blow-up of a 1x frame: $FIGURES"
echo "ok: a smooth blow-up is not crisp ($FIGURES)"
quit native

DISPLAY=$X_DISPLAY start_game -platform xcb
shown xwayland zardavi "$WORK/xwayland.ppm"
crisp "$WORK/xwayland.ppm" && fail "the crispness check passes the game through XWayland: $FIGURES"
echo "ok: through XWayland, not crisp ($FIGURES)"
quit XWayland
echo "ok: Wayland at scale 2"
