# Shared by the real-window tests: a private X server (optionally with a
# window manager), finding the game's window, screenshots and pixel counts.
# Everything started here is stopped on exit, whatever happens.

set -u

WORK=$(mktemp -d /tmp/zardavi-window.XXXXXX)
# The games and settings a test's game keeps stay in its work folder, never
# in the home of whoever runs it; a test that reads them sets its own. So
# does its runtime folder: without one, the sound server's client makes a
# /tmp/pulse-* of its own for each game and leaves it there.
export XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
XVFB_PID=""
WM_PID=""
GAME_PID=""

cleanup() {
    local pid
    # A killed process's wait fails: under set -e (bench/run) that must not
    # end the cleanup before the work folder is gone.
    for pid in "$GAME_PID" "$WM_PID" "$XVFB_PID"; do
        if [ -n "$pid" ] && kill "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$WORK"
}
trap cleanup EXIT

. "$(dirname "${BASH_SOURCE[0]}")/waits.sh"

# start_display WM [SCREEN]: WM is "none" or "openbox"; SCREEN the screen's
# size, 1280x1024 unless given. It is larger than the game's window, so a
# window that is not placed at 1024 x 768 shows it.
start_display() {
    local wm=$1 size=${2:-1280x1024}
    exec 9>"$WORK/displayfd"
    Xvfb -displayfd 9 -screen 0 "${size}x24" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until 30 test -s "$WORK/displayfd"
    exec 9>&-
    [ -s "$WORK/displayfd" ] || fail "Xvfb did not start within 30 s: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(head -n1 "$WORK/displayfd")"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    if [ "$wm" = openbox ]; then
        openbox --sm-disable >"$WORK/wm.log" 2>&1 &
        WM_PID=$!
        wait_until 30 wm_running || fail "openbox did not start within 30 s: $(cat "$WORK/wm.log")"
    fi
}

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# start_game COMMAND...: runs the game (a binary, or a command that execs
# one, such as taskset) and sets GAME_WINDOW to its window.
start_game() {
    "$@" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    GAME_WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --class zardavi 2>/dev/null | head -n1)
    [ -n "$GAME_WINDOW" ] || fail "no game window appeared within 60 s: $(cat "$WORK/game.log")"
    pointer_off
}

# Puts the pointer on the screen's bare corner, off the game window: without
# a window manager X would otherwise hand the keys to the window under the
# pointer, and a game that never took the keyboard focus would pass.
pointer_off() {
    xdotool mousemove 1279 1023 || fail "the pointer cannot be moved"
}

# The window's outer geometry as "X Y WIDTH HEIGHT".
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

screenshot() {
    import -window root "$1"
}

# count_pixels FILE X Y W H AWK-CONDITION-ON-r,g,b: how many pixels of the
# area meet the condition.
count_pixels() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk -v cond="$6" 'NR > 1 {
            split($2, c, /[(),]/); r = c[2] + 0; g = c[3] + 0; b = c[4] + 0
            if (cond == "red" && r > 200 && g < 70 && b < 70) n++
            else if (cond == "dark" && r + g + b < 150) n++
            else if (cond == "green" && g > 120 && g > r + 40 && g > b + 40) n++
        } END {print n + 0}'
}

# red_columns FILE X Y W H: how many columns of the area hold red pixels.
red_columns() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk 'NR > 1 {
            split($2, c, /[(),]/); split($1, p, /[,:]/)
            if (c[2] + 0 > 200 && c[3] + 0 < 70 && c[4] + 0 < 70) seen[p[1]] = 1
        } END {print length(seen)}'
}

# check_start_screen WINDOW [NOTE]: a fresh game's window, 1024 x 768 at the
# screen's top-left corner, with the red "RAKÉTA BETÖLTVE" drawn in Label5's
# area. Screenshots are taken until one shows it; that one stays in
# $WORK/start.png for further checks. NOTE ends the failure messages. The
# text spans some 270 columns of rows 72 to 113 and leaves rows 114 to 129
# clear, where the larger "GAME OVER" of an ended game reaches down; the red
# enemy, which comes down through the area in the game's first seconds,
# spans no more than 73.
check_start_screen() {
    local until_time geometry columns=0 below=0
    until_time=$(deadline 30)
    while :; do
        geometry=$(window_geometry "$1")
        if [ "$geometry" = "0 0 1024 768" ]; then
            screenshot "$WORK/start.png"
            columns=$(red_columns "$WORK/start.png" 16 72 420 42)
            below=$(red_columns "$WORK/start.png" 16 114 420 16)
            [ "$columns" -ge 200 ] && [ "$below" -le 80 ] && return 0
        fi
        before "$until_time" || break
        sleep 0.1
    done
    [ "$geometry" = "0 0 1024 768" ] || fail "window geometry is '$geometry', not '0 0 1024 768', after 30 s ${2:-}"
    fail "no red RAKÉTA BETÖLTVE in Label5's area within 30 s: the last screenshot had red in $columns" \
        "of its columns in rows 72 to 113 and in $below in rows 114 to 129," \
        "$(count_pixels "$WORK/start.png" 114 10 189 13 green) green pixels in the gauge's area," \
        "and the window's mean colour was $(mean_colour "$WORK/start.png" 0 0 1024 768) ${2:-}"
}

# mean_colour FILE X Y W H: the area's average colour, for failure messages:
# black for a window never drawn, the night sky for one drawn.
mean_colour() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -scale 1x1! -depth 8 -format '%[pixel:p{0,0}]' info:
}
