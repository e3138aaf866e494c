# Shared by the real-window tests: a private X server (optionally with a
# window manager), finding the game's window, screenshots and pixel counts.
# Everything started here is stopped on exit, whatever happens.

set -u

WORK=$(mktemp -d /tmp/zardavi-window.XXXXXX)
XVFB_PID=""
WM_PID=""
GAME_PID=""

cleanup() {
    local pid
    for pid in "$GAME_PID" "$WM_PID" "$XVFB_PID"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_display WM [SCREEN]: WM is "none" or "openbox"; SCREEN the screen's
# size, 1280x1024 unless given. It is larger than the game's window, so a
# window that is not placed at 1024 x 768 shows it.
start_display() {
    local wm=$1 size=${2:-1280x1024}
    exec 9>"$WORK/displayfd"
    Xvfb -displayfd 9 -screen 0 "${size}x24" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local n
    for n in $(seq 100); do
        [ -s "$WORK/displayfd" ] && break
        sleep 0.05
    done
    exec 9>&-
    [ -s "$WORK/displayfd" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(head -n1 "$WORK/displayfd")"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    if [ "$wm" = openbox ]; then
        openbox --sm-disable >"$WORK/wm.log" 2>&1 &
        WM_PID=$!
        for n in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            sleep 0.05
        done
        fail "openbox did not start: $(cat "$WORK/wm.log")"
    fi
}

# start_game BINARY: runs the game and sets GAME_WINDOW to its window.
start_game() {
    "$1" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    GAME_WINDOW=$(timeout 10 xdotool search --sync --onlyvisible --class zardavi 2>/dev/null | head -n1)
    [ -n "$GAME_WINDOW" ] || fail "no game window appeared: $(cat "$WORK/game.log")"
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

# wait_exit SECONDS: waits until the game has exited and sets EXIT_STATUS to
# its status, or to "timeout". (Not in a subshell: only this shell can wait.)
# A fresh game's window: 1024 x 768 at the screen's top-left corner, with the
# red "RAKÉTA BETÖLTVE" drawn in Label5's area. The screenshot stays in
# $WORK/start.png for further checks.
check_start_screen() {
    local geometry red
    geometry=$(window_geometry "$1")
    [ "$geometry" = "0 0 1024 768" ] || fail "window geometry is '$geometry', not '0 0 1024 768' ${2:-}"
    sleep 0.5
    screenshot "$WORK/start.png"
    red=$(count_pixels "$WORK/start.png" 16 72 420 56 red)
    [ "$red" -ge 300 ] || fail "no red RAKÉTA BETÖLTVE in Label5's area ($red red pixels)"
}

wait_exit() {
    local n
    EXIT_STATUS=timeout
    for n in $(seq $(($1 * 50))); do
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            wait "$GAME_PID"
            EXIT_STATUS=$?
            GAME_PID=""
            return
        fi
        sleep 0.02
    done
}
