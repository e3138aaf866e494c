#!/bin/bash
# F2 in the built game's real window. A game is played to its end: one launch
# at the start (so the missiles counter shows 9), then the pilot sits under
# each enemy, which shoots it down or takes the city. F2 then brings back a
# new game: the plane, the counters and "RAKÉTA BETÖLTVE" as at the start, the
# enemy coming down again, and the keys steering.
#   new_game_window_test.sh GAME-BINARY none|openbox
. "$(dirname "$0")/../../../scripts/lib/x11.sh"
. "$(dirname "$0")/../seen.sh"

GAME=$1
WM=$2

# "GAME OVER" stands at 40 points in Label5, "RAKÉTA BETÖLTVE" at 30: only
# the larger letters reach down into rows 114 to 129. Counted as columns with
# red there, so that the enemy passing (73 columns) and a pair of missiles do
# not count as text.
big_label5() { scan "$1" 16 114 420 16 "$RED"' {c[x] = 1} END {print length(c)}'; }

start_display "$WM"
start_game "$GAME"
GAME_STARTED=$(now)

wait_start_screen
until_time=$(deadline 10)
while start_counters=$(counters "$START_SHOT"); [ "$start_counters" = covered ]; do
    before "$until_time" || fail "the counters stayed covered by red for 10 s"
    START_SHOT=$(shot)
done

xdotool type --delay 0 f

# Under the enemy its bullets find the plane, and an enemy that comes down
# on it rams it: each enemy costs a life within seconds, unless it takes the
# city first.
until_time=$(deadline 150)
while :; do
    s=$(shot)
    [ "$(big_label5 "$s")" -ge 100 ] && break
    before "$until_time" || fail "no ending within 150 s of play"
    read -r row x < <(enemy "$s")
    [ -z "$x" ] || steer $((x + 20))
done
ended=$(elapsed "$GAME_STARTED")
if [ -n "$(plane_left "$s")" ]; then ending="the city taken"; else ending="shot down"; fi
[ "$(counters "$s")" != "$start_counters" ] || fail "the ended game's counters look like a new game's"

xdotool key F2

# The new game: the plane back at its start, the gauge full, "RAKÉTA
# BETÖLTVE" in place of the ending's text and the counters as at the start.
until_time=$(deadline 20)
while :; do
    s=$(shot)
    full=$(gauge "$s")
    loaded=$(label5 "$s")
    big=$(big_label5 "$s")
    left=$(plane_left "$s")
    [ "$full" -ge 1000 ] && [ "$loaded" -ge 300 ] && [ "$big" -le 10 ] && [ "$left" = "$START_LEFT" ] &&
        [ "$(counters "$s")" = "$start_counters" ] && break
    before "$until_time" ||
        fail "no new game after F2 (gauge $full, Label5 $loaded red and $big below the small text," \
            "plane at '$left' not '$START_LEFT', counters as at the start: $([ "$(counters "$s")" = "$start_counters" ] && echo yes || echo no))"
done

# The enemy comes down again, and the keys steer the plane. The enemy is in
# sight for about ten seconds of every pass; one that has sunk below the
# window before it was seen comes back at the top some twenty seconds later.
wait_descent 45
d_steps "$START_LEFT"

xdotool type --delay 0 q
wait_exit 2
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game (got $EXIT_STATUS)"
echo "ok: new game in the real window ($WM) after the game ended ($ending) $ended s into it"
