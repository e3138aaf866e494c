#!/bin/bash
# The built game in a real X window: placed and sized right, its size fixed
# for the window manager, drawing its scene in its own fonts, and ending with
# exit status 0 on q, typed with the pointer off the window. (That no tick
# is handled after the q is shown where it is certain, on the timer service.)
#   real_window_test.sh GAME-BINARY none|openbox
. "$(dirname "$0")/../../../scripts/lib/x11.sh"

GAME=$1
WM=$2

start_display "$WM"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
start_game "$GAME"
W=$GAME_WINDOW

check_start_screen "$W" "($WM)"
for area in "624 8 30 14 Label1" "72 40 20 14 Label4" "568 40 20 14 Label7"; do
    set -- $area
    dark=$(count_pixels "$WORK/start.png" "$1" "$2" "$3" "$4" dark)
    [ "$dark" -ge 8 ] || fail "no counter drawn in $5's area ($dark dark pixels)"
done
green=$(count_pixels "$WORK/start.png" 114 10 189 13 green)
[ "$green" -ge 1000 ] || fail "the gauge is not drawn full ($green green pixels)"

# Its texts are drawn in the embedded fonts, never in the desktop's.
if grep -q '/usr/share/fonts/' "/proc/$GAME_PID/maps"; then
    fail "the game reads installed font files: $(grep -o '/usr/share/fonts/[^ ]*' "/proc/$GAME_PID/maps" | sort -u)"
fi

# Its size is fixed for the window manager: a resize request leaves it as it
# is. (A window manager that took the request would have done so long before
# the three seconds are up.)
hints=$(xprop -id "$W" WM_NORMAL_HINTS)
for bound in "minimum size: 1024 by 768" "maximum size: 1024 by 768"; do
    grep -q "$bound" <<<"$hints" || fail "the size hints lack '$bound': $hints"
done
if [ "$WM" != none ]; then
    xdotool windowsize "$W" 1280 1024
    for n in $(seq 30); do
        geometry=$(window_geometry "$W")
        [ "$geometry" = "0 0 1024 768" ] || fail "a resize request made the window '$geometry' ($WM)"
        sleep 0.1
    done
fi

xdotool type --delay 0 q
wait_exit 30
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game with status 0 within 30 s (got $EXIT_STATUS)"
echo "ok: real window ($WM)"
