#!/bin/bash
# The rules at work in the built game's real window: d moves the plane 5
# pixels, the enemy descends, f empties the gauge and removes "RAKÉTA
# BETÖLTVE", and the reload brings both back about 11 seconds after the launch.
#   rules_window_test.sh GAME-BINARY none|openbox
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/seen.sh"

GAME=$1
WM=$2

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
