#!/bin/bash
# Which way the game takes on a Wayland desktop when nobody names one: at
# scale 1 with XWayland there (a headless sway that starts it for the first
# X11 client), through XWayland, where it costs less and draws the same
# pixels; at scale 2 natively, which scale_test.sh checks is crisp. Either
# way a -platform given on the command line wins.
#   choice_test.sh GAME-BINARY
. "$(dirname "$0")/../../../scripts/lib/wayland_session.sh"
. "$LIB/wayland.sh"

# runs_on SHELL [ARGUMENTS...]: the game, started with DISPLAY naming
# XWayland, shows a 1024 x 768 window with the keyboard through SHELL
# (xdg_shell natively, xwayland through X11), and ends on q.
runs_on() {
    local shell=$1 id
    shift
    [ "$shell" = xwayland ] && id=zardavi || id=$APP_ID
    DISPLAY=$X_DISPLAY start_game "$@"
    wait_until 30 window_is "^$GAME_TITLE\$" "$shell $id $GAME_X $GAME_Y 1024 768 0 1" ||
        fail "the game ($*) has no $shell window of 1024 x 768 with the keyboard: $(windows)"
    quit_by_q 30
    [ "$EXIT_STATUS" = 0 ] || fail "q did not end the game ($shell, $*) with status 0 (got $EXIT_STATUS)"
}

start_sway 1280x1024 1 enable
runs_on xwayland
echo "ok: at scale 1 with XWayland, through XWayland"
runs_on xdg_shell -platform wayland
echo "ok: -platform wayland wins"
echo "ok: the way chosen on Wayland"
