# Shared by the real-window tests that play: what a player sees on a
# screenshot. The pictures are found by their dominant colour only (the red
# enemy, the green plane, the green gauge segments), never by exact pixel
# values. Sourced after waits.sh (scripts/lib/x11.sh sources it), whose deadlines it uses,
# and after a screenshot function of the display's.

# scan FILE X Y W H AWK-PROGRAM: runs the program over the pixels of the
# area, with x, y, r, g and b set for each. (Raw RGB through od: ImageMagick's
# text output is far too slow for polling.)
scan() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 rgb:- | od -An -v -tu1 -w3 |
        awk -v ox="$2" -v oy="$3" -v w="$4" \
            '{i = NR - 1; x = ox + i % w; y = oy + int(i / w); r = $1; g = $2; b = $3}'"$6"
}

# Loose colour classes, so that any red enemy and any green plane or gauge
# will do.
RED='r > 150 && g < 80 && b < 80'
GREEN='g > 90 && g > r + 30 && g > b + 30'

count_red() { scan "$@" "$RED {n++} END {print n + 0}"; }
count_green() { scan "$@" "$GREEN {n++} END {print n + 0}"; }

# Near-white pixels: only the pause's text has them over the dimmed scene.
WHITE='r > 200 && g > 200 && b > 200'
# pause_shown FILE: "SZÜNET" and "P: folytatás" in the scene's middle, and
# the scene above them dimmed: the lightning's white is gone.
pause_shown() {
    [ "$(scan "$1" 362 314 300 140 "$WHITE {n++} END {print n + 0}")" -ge 1500 ] &&
        [ "$(scan "$1" 0 60 1024 240 "$WHITE {n++} END {print n + 0}")" -le 20 ]
}

# The enemy as "ROW LEFT": its lowest row with a dozen red pixels or more, in
# rows 61 to 500 outside Label5's area, and the leftmost red column of such
# rows. A projectile is only a few pixels wide, so neither missiles nor
# bullets count. Prints nothing when no enemy is in sight.
enemy() {
    scan "$1" 0 61 1024 440 "!(x >= 16 && x <= 436 && y >= 72 && y <= 128) && $RED"' {
            n[y]++; if (!(y in left) || x < left[y]) left[y] = x }
        END {for (row in n) if (n[row] >= 12) {
                 if (row + 0 > low) low = row + 0
                 if (column == "" || left[row] < column) column = left[row] }
             if (low) print low, column}'
}

# The player's plane: the leftmost green column in rows 560 to 700.
plane_left() {
    scan "$1" 0 560 1024 141 "$GREEN"' && (left == "" || x < left) {left = x} END {print left}'
}

# Its highest green row: w and s move it between rows 400 and 650, and it
# is 81 rows tall.
plane_top() {
    scan "$1" 0 390 1024 350 "$GREEN"' && (top == "" || y < top) {top = y} END {print top}'
}

# The three counters' areas (Label1 missiles, Label4 hits, Label7 lives).
COUNTERS="624 8 30 14 | 72 40 20 14 | 568 40 20 14"
# counters FILE [AREAS]: a fingerprint of what the counters show (all three
# unless AREAS, in COUNTERS' form, names some), or "covered" while a red
# plane passes over or near one of them (a new enemy comes down through
# their rows in its first three seconds).
counters() {
    local area x y w h out=""
    IFS='|' read -ra areas <<<"${2:-$COUNTERS}"
    for area in "${areas[@]}"; do
        read -r x y w h <<<"$area"
        [ "$(count_red "$1" $((x - 8)) $((y < 8 ? 0 : y - 8)) $((w + 16)) $((h + 16)))" -eq 0 ] ||
            { echo covered; return; }
        out+=$(convert "$1" -crop "${w}x${h}+$x+$y" +repage -depth 8 rgb:- | md5sum)
    done
    echo "$out"
}

# Label1, the missile count: the one thing on the screen that only a setup
# brings back after a launch. The reload refills the gauge and writes
# "RAKÉTA BETÖLTVE" again by itself, but never the count.
LABEL1="624 8 30 14"

# wait_count OP REFERENCE: screenshots until the missile count looks the same
# in two in a row, with no red near it, and that look compares with REFERENCE
# by OP (= or !=). A passing enemy never stands still over it that long. Sets
# COUNT to the look.
wait_count() {
    local previous="" current until_time
    until_time=$(deadline 30)
    while :; do
        current=$(counters "$(shot)" "$LABEL1")
        if [ "$current" != covered ] && [ "$current" = "$previous" ] && [ "$current" "$1" "$2" ]; then
            COUNT=$current
            return 0
        fi
        before "$until_time" || return 1
        previous=$current
    done
}

gauge() { count_green "$1" 114 10 189 13; }
label5() { count_red "$1" 16 72 420 56; }

shot() {
    SHOT=$((${SHOT:-0} + 1))
    screenshot "$WORK/$SHOT.ppm"
    echo "$WORK/$SHOT.ppm"
}

# The plane's Left as the typed keys have moved it from its design column;
# the game moves it only within 10 to 930.
PLANE=480
steer() {
    local target=$1 keys=""
    while [ $((target - PLANE)) -ge 3 ] && [ "$PLANE" -lt 930 ]; do keys+=d; PLANE=$((PLANE + 5)); done
    while [ $((PLANE - target)) -ge 3 ] && [ "$PLANE" -gt 10 ]; do keys+=a; PLANE=$((PLANE - 5)); done
    [ -z "$keys" ] || xdotool type --delay 0 "$keys"
}

# wait_start_screen: waits for a game's start (a full gauge, the loaded
# message, the plane in sight) and sets FULL, LOADED and START_LEFT (the
# plane's leftmost column) and START_SHOT from it.
wait_start_screen() {
    local until_time
    until_time=$(deadline 20)
    while :; do
        START_SHOT=$(shot)
        FULL=$(gauge "$START_SHOT")
        LOADED=$(label5 "$START_SHOT")
        START_LEFT=$(plane_left "$START_SHOT")
        [ "$FULL" -ge 1000 ] && [ "$LOADED" -ge 300 ] && [ -n "$START_LEFT" ] && return
        before "$until_time" || fail "no start screen (gauge $FULL, Label5 $LOADED red pixels, plane at '$START_LEFT')"
    done
}

# d_steps LEFT: types d and checks that the plane, seen at column LEFT, steps
# 5 pixels to the right.
d_steps() {
    local left=$1 moved until_time
    xdotool type --delay 0 d
    PLANE=$((PLANE + 5))
    until_time=$(deadline 10)
    while :; do
        moved=$(plane_left "$(shot)")
        [ -n "$moved" ] && [ "$moved" != "$left" ] && break
        before "$until_time" || fail "d did not move the plane (leftmost green column still $moved)"
    done
    [ "$moved" -eq $((left + 5)) ] || fail "d moved the plane from column $left to $moved, not by 5"
}

# wait_descent SECONDS: screenshots half a second apart, until one shows the
# enemy lower than the one before; sets FIRST and SECOND (its rows) and X. (A
# new enemy starts higher up, so this is the same plane, however long a busy
# machine takes over a screenshot.)
wait_descent() {
    local until_time
    until_time=$(deadline "$1")
    read -r FIRST X < <(enemy "$(shot)")
    while :; do
        sleep 0.5
        read -r SECOND X < <(enemy "$(shot)")
        [ -n "$FIRST" ] && [ -n "$SECOND" ] && [ "$SECOND" -gt "$FIRST" ] && return
        before "$until_time" || fail "the enemy was not seen descending (rows '$FIRST' then '$SECOND')"
        FIRST=$SECOND
    done
}

# fresh_enemy: the information window and back, whose setup brings a new
# enemy to the top, so that a machine slow to get here finds the enemy far
# from the city all the same. (The plane stays where it is.)
fresh_enemy() {
    local info="" n
    xdotool type --delay 0 i
    for n in $(seq 200); do
        info=$(xdotool search --onlyvisible --name '^Info' 2>/dev/null | head -n1)
        [ -n "$info" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$info" ] && break
        sleep 0.1
    done
    [ -n "$info" ] || fail "i did not show the information window"
    xdotool key Return
    for n in $(seq 200); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$GAME_WINDOW" ] && return 0
        sleep 0.1
    done
    fail "the game window did not get the keyboard back"
}
