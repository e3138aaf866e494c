# Shared by the tests and the benchmark that run the game on Wayland: a
# headless sway of their own, the windows as sway shows them, keys typed
# through a virtual keyboard, and screenshots. Sourced after wayland_session.sh, in
# its second run (as the session's user, in $WORK); everything started here
# is stopped on exit, whatever happens.

. "$LIB/waits.sh"

SWAY_PID=""
GAME_PID=""
GAME_TITLE="Zardavi"
APP_ID="io.github.zardavi.Zardavi"

wayland_cleanup() {
    local pid
    for pid in "$GAME_PID" "$SWAY_PID"; do
        if [ -n "$pid" ] && kill "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
        fi
    done
}
trap wayland_cleanup EXIT

# start_sway MODE SCALE XWAYLAND: sway on its headless backend, software
# rendered, with no input devices but the virtual keyboards the tests make:
# one output of MODE (WIDTHxHEIGHT device pixels) at SCALE, no borders, no
# bar, and XWayland "enable" (started when the first X11 client connects) or
# "disable". Sets WAYLAND_DISPLAY and SWAYSOCK for the programs started
# after, and X_DISPLAY to XWayland's display. What sway runs once it is up
# writes those down: that is the sign it is ready.
start_sway() {
    local mode=$1 scale=$2 xwayland=$3
    cat >"$WORK/ready.sh" <<'READY'
printf '%s\n' "$WAYLAND_DISPLAY" "$SWAYSOCK" "${DISPLAY:-}" >"$1.new" && mv "$1.new" "$1"
READY
    cat >"$WORK/sway.conf" <<CONFIG
output HEADLESS-1 resolution $mode scale $scale
default_border none
default_floating_border none
xwayland $xwayland
exec sh $WORK/ready.sh $WORK/ready
CONFIG
    rm -f "$WORK/ready"
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$WORK/sway.conf" >"$WORK/sway.log" 2>&1 &
    SWAY_PID=$!
    wait_until 30 test -s "$WORK/ready" || fail "sway did not start within 30 s: $(tail -n 5 "$WORK/sway.log")"
    { read -r WAYLAND_DISPLAY; read -r SWAYSOCK; read -r X_DISPLAY; } <"$WORK/ready"
    export WAYLAND_DISPLAY SWAYSOCK
}

# The windows sway shows, one a line: SHELL ID X Y WIDTH HEIGHT FULLSCREEN
# FOCUSED NAME (see tree.py).
windows() { swaymsg -t get_tree | python3 -B "$LIB/wayland_tree.py"; }

# window REGEX: the first window whose name matches, without its name.
window() {
    windows | awk -v re="$1" '{name = $0; for (i = 1; i <= 8; i++) sub(/^[^ ]+ /, "", name)}
        name ~ re {print $1, $2, $3, $4, $5, $6, $7, $8; exit}'
}

# window_is REGEX FIELDS: whether that window's line starts with FIELDS.
window_is() {
    local line
    line=$(window "$1")
    [ -n "$line" ] && [ "${line#"$2"}" != "$line" ]
}

# find_game: reads the game window's box; sets AREA, its place and size as
# grim takes them, and GAME_X, GAME_Y. The box stays 1024 x 768 whatever
# sway makes of the window: a client that keeps its size against the
# compositor's wish draws that size at the box's corner.
find_game() {
    read -r _ _ GAME_X GAME_Y _ < <(window "^$GAME_TITLE\$")
    [ -n "${GAME_Y:-}" ] || return 1
    AREA="$GAME_X,$GAME_Y 1024x768"
}

# start_game [ARGUMENTS...]: runs the game and waits for its window. With
# no arguments, and WAYLAND_DISPLAY set, the game chooses Wayland itself.
start_game() {
    "$GAME" "$@" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    wait_until 60 find_game || fail "no game window within 60 s: $(cat "$WORK/game.log")"
}

# screenshot FILE: the game window's box, in the output's device pixels.
screenshot() { grim -t ppm -g "$AREA" "$1"; }
# output_shot FILE: the whole output.
output_shot() { grim -t ppm "$1"; }

# keys KEY...: presses and releases each key (an xkb name: d, Left, space,
# F11) through a virtual keyboard of its own. sway hands a new keyboard's
# keymap to the program with its first key, which can reach the program
# before the keymap and be lost: a Shift leads.
keys() {
    local args=() key
    for key in "$@"; do
        args+=(-k "$key")
    done
    wtype -k Shift_L -s 150 "${args[@]}"
}

# quit_by_q SECONDS: q until the game has ended, within SECONDS, and
# EXIT_STATUS as wait_exit sets it. On a busy machine even the leading Shift
# can reach the game before its keymap and the q be lost with it, so q is
# pressed again while the game runs (a second q finds no game to quit).
quit_by_q() {
    local until_time
    until_time=$(deadline "$1")
    while ! game_exited && before "$until_time"; do
        # The q to the game's window, whatever the compositor last focused.
        swaymsg "[pid=$GAME_PID] focus" >/dev/null 2>&1 || true
        keys q
        wait_until 3 game_exited || true
    done
    wait_exit 1
}
