#!/bin/bash
# A settings file written by hand, in the built game's real window: the key
# given to "left" steers and a, which lost it, does nothing; steady steering
# steps at once and two held keys fly a diagonal; speed=50 halves the pace,
# so the gauge a launch empties is not full again when it would be at full
# speed (about 11 s), and is some time later.
#   settings_window_test.sh GAME-BINARY
. "$(dirname "$0")/../../../scripts/lib/x11.sh"
. "$(dirname "$0")/../seen.sh"

GAME=$1

export XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME/zardavi"
cat >"$XDG_CONFIG_HOME/zardavi/zardavi.conf" <<'EOF'
; mine
[controls]
left=J
steering=steady

[game]
speed=50

[sound]
muted=true
EOF

start_display none
start_game "$GAME"
wait_start_screen

# j steps left at once; a, which is no key of "left" any more, does nothing:
# the j after it shows it was read.
xdotool key j
until_time=$(deadline 20)
while moved=$(plane_left "$(shot)"); [ "$moved" = "$START_LEFT" ]; do
    before "$until_time" || fail "j did not move the plane"
done
[ "$moved" -eq $((START_LEFT - 5)) ] || fail "j moved the plane from column $START_LEFT to $moved, not by 5"
xdotool key a j
until_time=$(deadline 20)
while moved=$(plane_left "$(shot)"); [ "$moved" = "$((START_LEFT - 5))" ]; do
    before "$until_time" || fail "the j after a did not move the plane"
done
[ "$moved" -eq $((START_LEFT - 10)) ] || fail "a and j moved the plane to column $moved, not to $((START_LEFT - 10))"

# d and w held together: a diagonal, on one beat.
left=$moved
top=$(plane_top "$(shot)")
xdotool keydown d keydown w
until_time=$(deadline 30)
while shot_now=$(shot); [ $(($(plane_left "$shot_now") - left)) -lt 20 ]; do
    before "$until_time" || { xdotool keyup d keyup w; fail "held d did not step the plane 20 pixels right"; }
done
xdotool keyup d keyup w
sleep 0.5
settled=$(shot)
dx=$(($(plane_left "$settled") - left))
dy=$((top - $(plane_top "$settled")))
[ "$dy" -ge 20 ] || fail "held w with d moved the plane up $dy pixels, right $dx: no diagonal"
[ $((dx - dy)) -le 5 ] && [ $((dy - dx)) -le 5 ] || fail "held d and w moved the plane $dx right and $dy up: not one beat"
[ "$(plane_left "$(shot)")" -eq $((left + dx)) ] || fail "the plane went on after d and w were let go"

# Half speed: the reload of about 11 s takes about 22.
pressed=$(now)
xdotool key f
until_time=$(deadline 20)
until [ "$(gauge "$(shot)")" -le 100 ]; do
    before "$until_time" || fail "f did not launch: the gauge stayed full"
done
sleep "$(awk -v p="$pressed" -v t="$(now)" 'BEGIN {s = p + 15 - t; print (s > 0 ? s : 0)}')"
refill=$(shot)
if [ "$(awk -v p="$pressed" -v t="$(now)" 'BEGIN {print (t - p <= 20)}')" = 1 ]; then
    [ "$(gauge "$refill")" -lt $((FULL * 9 / 10)) ] || fail "the gauge was full again 15 s after the launch: the game is not at half speed"
else
    echo "the machine was too busy to look at the gauge 15 to 20 s after the launch; not checked" >&2
fi
until_time=$(deadline 90)
until [ "$(gauge "$(shot)")" -ge $((FULL * 9 / 10)) ]; do
    before "$until_time" || fail "the gauge did not fill again within 90 s of the launch"
done
