#!/bin/bash
# The rules at work in the built game's real window: d moves the plane 5
# pixels, the enemy descends, f empties the gauge and removes "RAKÉTA
# BETÖLTVE", and the reload brings both back about 11 seconds after the launch.
#   rules_window_test.sh GAME-BINARY none|openbox
. "$(dirname "$0")/../../../scripts/lib/x11.sh"
. "$(dirname "$0")/../seen.sh"

GAME=$1
WM=$2

start_display "$WM"
start_game "$GAME"

# The start: a full gauge, the loaded message and the plane in sight.
wait_start_screen

d_steps "$START_LEFT"

# The enemy descends: a new one, seen from the top.
fresh_enemy
wait_descent 60

# The enemy reaches the city band in about ten seconds, sooner than a reload
# ends, and a volley there would end the game. So the plane waits high up just
# right of the enemy's bullets, where its left missile and its body meet the
# enemy: every enemy is shot down or rammed long before the band.
steer $((X + 52))
xdotool type --delay 0 wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww

# f: the gauge empties and the loaded message goes.
launch=$(now)
xdotool type --delay 0 f
until_time=$(deadline 10)
while :; do
    s=$(shot)
    empty=$(gauge "$s")
    gone=$(label5 "$s")
    [ "$empty" -le $((FULL / 8)) ] && [ "$gone" -le $((LOADED / 4)) ] && break
    before "$until_time" || fail "f did not empty the gauge ($empty green of $FULL) and Label5 ($gone red of $LOADED)"
done

# The reload: the gauge fills again and the message comes back, ten reload
# ticks of 1.1 s after the launch. The rest is room for a busy machine,
# where every screenshot and scan below takes a while.
until_time=$(deadline 45)
while :; do
    s=$(shot)
    refilled=$(gauge "$s")
    back=$(label5 "$s")
    [ "$refilled" -ge $((FULL * 3 / 4)) ] && [ "$back" -ge $((LOADED * 3 / 4)) ] && break
    before "$until_time" || fail "no reload within 45 s of the launch (gauge $refilled, Label5 $back red pixels)"
    read -r row x < <(enemy "$s")
    [ -z "$x" ] || steer $((x + 52))
done
took=$(elapsed "$launch")
# The launch time is taken before f is typed, so the reload can never seem
# quicker than it is; a busy machine only makes it seem slower.
awk -v t="$took" 'BEGIN {exit !(t >= 10.5 && t <= 40)}' || fail "the reload took $took s, not about 11 s"

xdotool type --delay 0 q
wait_exit 2
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game (got $EXIT_STATUS)"
echo "ok: rules in the real window ($WM): plane step, launch, descent (rows $FIRST -> $SECOND), reload in $took s"
