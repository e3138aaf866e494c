#!/bin/bash
# p, the arrows and Space in the built game's real window. Space launches
# (the gauge empties) and an arrow moves the plane 5 pixels. p then freezes
# the game: "SZÜNET" shows over the dimmed scene, two screenshots seconds
# apart are the same, and d, Left and f change nothing. p again and the enemy
# moves on from where it stood, the plane where it was.
#   pause_window_test.sh GAME-BINARY none|openbox
. "$(dirname "$0")/../../../scripts/lib/x11.sh"
. "$(dirname "$0")/../seen.sh"

GAME=$1
WM=$2

# The enemy as enemy() finds it, dimmed: its red at some two fifths.
dim_enemy_row() {
    scan "$1" 0 61 1024 440 '!(x >= 16 && x <= 436 && y >= 72 && y <= 128) && r > 60 && g < 33 && b < 33 {n[y]++}
        END {for (row in n) if (n[row] >= 12 && row + 0 > low) low = row + 0; if (low) print low}'
}

# The game window's part of a screenshot, to compare two of them.
window_sum() { convert "$1" -crop 1024x768+0+0 +repage -depth 8 rgb:- | md5sum; }

start_display "$WM"
start_game "$GAME"
wait_start_screen

# An arrow steers as d does: 5 pixels.
xdotool key Right
until_time=$(deadline 20)
while moved=$(plane_left "$(shot)"); [ "$moved" = "$START_LEFT" ]; do
    before "$until_time" || fail "Right did not move the plane ($WM)"
done
[ "$moved" -eq $((START_LEFT + 5)) ] || fail "Right moved the plane from column $START_LEFT to $moved, not by 5 ($WM)"

# Space launches: the gauge empties. The plane first goes to the side away
# from the enemy, so that the pair climbs past it: an enemy struck now would
# leave its explosion where the pause looks for the enemy.
until_time=$(deadline 30)
until read -r row x < <(enemy "$(shot)") && [ -n "$x" ]; do
    before "$until_time" || fail "no enemy came into sight ($WM)"
done
if [ "$x" -lt 480 ]; then away=Right; else away=Left; fi
# 80 steps of 5 pixels from Left 485 stay inside the band (10 to 930).
if [ "$away" = Right ]; then aside=$((moved + 400)); else aside=$((moved - 400)); fi
xdotool key --delay 5 $(for n in $(seq 80); do echo "$away"; done)
until_time=$(deadline 30)
until [ "$(plane_left "$(shot)")" = "$aside" ]; do
    before "$until_time" || fail "80 presses of $away did not take the plane to column $aside ($WM)"
done
moved=$aside
xdotool key space
until_time=$(deadline 20)
until [ "$(gauge "$(shot)")" -le 100 ]; do
    before "$until_time" || fail "Space did not launch: the gauge stayed full ($WM)"
done

# An enemy high enough to have a long way to go: the pause must not let it on.
until_time=$(deadline 60)
while :; do
    read -r row x < <(enemy "$(shot)")
    [ -n "$row" ] && [ "$row" -ge 80 ] && [ "$row" -le 300 ] && break
    before "$until_time" || fail "no enemy seen in rows 80 to 300 ($WM)"
    [ -n "$row" ] && [ "$row" -gt 300 ] && fresh_enemy
done

xdotool key p
until_time=$(deadline 20)
while frozen=$(shot); ! pause_shown "$frozen"; do
    before "$until_time" || fail "p did not show the pause over the dimmed scene ($WM)"
done
stood=$(dim_enemy_row "$frozen")
[ -n "$stood" ] || fail "no enemy seen under the pause ($WM)"
sleep 3
xdotool key d Left
xdotool type f
sleep 2
[ "$(window_sum "$frozen")" = "$(window_sum "$(shot)")" ] ||
    fail "the paused game changed on screen within 5 s, d, Left and f typed ($WM)"

# Resumed: the enemy goes on from its row, not from where ten seconds of play
# would have taken it (some 300 rows further), nor from the top.
xdotool key p
until_time=$(deadline 20)
while s=$(shot); read -r row x < <(enemy "$s"); [ -z "$row" ] || pause_shown "$s"; do
    before "$until_time" || fail "p did not resume: no undimmed enemy ($WM)"
done
[ "$row" -ge $((stood - 20)) ] && [ "$row" -le $((stood + 150)) ] ||
    fail "the enemy was in row $stood under the pause and in row $row after it ($WM)"
left=$(plane_left "$s")
[ "$left" = "$moved" ] || fail "the plane moved while paused: column $moved before, $left after ($WM)"
wait_descent 30

xdotool type --delay 0 q
wait_exit 2
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game (got $EXIT_STATUS, $WM)"
echo "ok: pause, arrows and Space in the real window ($WM): the enemy in row $stood under the pause, row $row after"
