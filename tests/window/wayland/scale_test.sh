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
. "$HERE/scale_checks.sh"

start_sway 2560x2048 2 enable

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
