#!/bin/bash
# The rules at work in the built game's real window: d moves the plane 5
# pixels, the enemy descends, f empties the gauge and removes "RAKÉTA
# BETÖLTVE", and the reload brings both back about 11 seconds after the launch.
#   rules_window_test.sh GAME-BINARY none|openbox
#
# The pictures are found by their dominant colour only (the red enemy, the
# green plane, the green gauge segments), never by exact pixel values.
. "$(dirname "$0")/lib.sh"

GAME=$1
WM=$2

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN {printf "%.2f", b - a}'; }
# before DEADLINE: whether the clock has not reached DEADLINE yet.
before() { awk -v d="$1" -v t="$(now)" 'BEGIN {exit !(t < d)}'; }
deadline() { awk -v s="$1" -v t="$(now)" 'BEGIN {printf "%.3f", t + s}'; }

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

start_display "$WM"
start_game "$GAME"

# The start: a full gauge, the loaded message and the plane in sight.
until_time=$(deadline 5)
while :; do
    s=$(shot)
    full=$(gauge "$s")
    loaded=$(label5 "$s")
    left=$(plane_left "$s")
    [ "$full" -ge 1000 ] && [ "$loaded" -ge 300 ] && [ -n "$left" ] && break
    before "$until_time" || fail "no start screen (gauge $full, Label5 $loaded red pixels, plane at '$left')"
done

# d: the plane steps 5 pixels to the right.
xdotool type --delay 0 d
PLANE=485
until_time=$(deadline 3)
while :; do
    moved=$(plane_left "$(shot)")
    [ -n "$moved" ] && [ "$moved" != "$left" ] && break
    before "$until_time" || fail "d did not move the plane (leftmost green column still $moved)"
done
[ "$moved" -eq $((left + 5)) ] || fail "d moved the plane from column $left to $moved, not by 5"

# The enemy descends: two screenshots half a second apart, until a pair shows
# the same plane lower down.
until_time=$(deadline 12)
while :; do
    read -r first x < <(enemy "$(shot)")
    sleep 0.5
    read -r second x < <(enemy "$(shot)")
    if [ -n "$first" ] && [ -n "$second" ] && [ "$second" -gt "$first" ] && [ $((second - first)) -le 100 ]; then
        break
    fi
    before "$until_time" || fail "the enemy was not seen descending (rows '$first' then '$second')"
done

# The enemy reaches the city band in about ten seconds, sooner than a reload
# ends, and a volley there would end the game. So the plane waits high up just
# right of the enemy's bullets, where its left missile and its body meet the
# enemy: every enemy is shot down or rammed long before the band.
steer $((x + 52))
xdotool type --delay 0 wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww

# f: the gauge empties and the loaded message goes.
launch=$(now)
xdotool type --delay 0 f
until_time=$(deadline 2)
while :; do
    s=$(shot)
    empty=$(gauge "$s")
    gone=$(label5 "$s")
    [ "$empty" -le $((full / 8)) ] && [ "$gone" -le $((loaded / 4)) ] && break
    before "$until_time" || fail "f did not empty the gauge ($empty green of $full) and Label5 ($gone red of $loaded)"
done

# The reload: the gauge fills again and the message comes back, ten reload
# ticks of 1.1 s after the launch.
until_time=$(deadline 25)
while :; do
    s=$(shot)
    refilled=$(gauge "$s")
    back=$(label5 "$s")
    [ "$refilled" -ge $((full * 3 / 4)) ] && [ "$back" -ge $((loaded * 3 / 4)) ] && break
    before "$until_time" || fail "no reload within 25 s of the launch (gauge $refilled, Label5 $back red pixels)"
    read -r row x < <(enemy "$s")
    [ -z "$x" ] || steer $((x + 52))
done
took=$(elapsed "$launch")
awk -v t="$took" 'BEGIN {exit !(t >= 10.5 && t <= 20)}' || fail "the reload took $took s, not about 11 s"

xdotool type --delay 0 q
wait_exit 2
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game (got $EXIT_STATUS)"
echo "ok: rules in the real window ($WM): plane step, launch, descent (rows $first -> $second), reload in $took s"
