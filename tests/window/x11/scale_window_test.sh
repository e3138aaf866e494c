#!/bin/bash
# The game on a desktop at twice the usual scale (QT_SCALE_FACTOR=2): the
# window is 1024 x 768 of the desktop's pixels, 2048 x 1536 of the screen's,
# at 0, 0; the counters' text and the background are drawn at the screen's
# resolution, not as a doubled picture of the ordinary frame; and the plane
# moves 10 screen pixels a press (5 of the scene's).
#   scale_window_test.sh GAME-BINARY
. "$(dirname "$0")/../../../scripts/lib/x11.sh"

GAME=$1

start_display none 2560x1600
export QT_SCALE_FACTOR=2
start_game "$GAME"
W=$GAME_WINDOW

geometry=$(window_geometry "$W")
[ "$geometry" = "0 0 2048 1536" ] || fail "window geometry is '$geometry', not '0 0 2048 1536'"

# detail_blocks FILE X Y W H: how many of the area's 2 x 2 pixel blocks
# (from X, Y, both even) hold pixels that differ by more than 24 in a
# channel. A frame drawn at half the resolution and doubled has none.
detail_blocks() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk 'NR > 1 {
            split($1, p, /[,:]/); split($2, c, /[(),]/)
            k = int(p[1] / 2) "," int(p[2] / 2)
            for (i = 2; i <= 4; i++) {
                v = c[i] + 0
                if (!((k, i) in lo) || v < lo[k, i]) lo[k, i] = v
                if (!((k, i) in hi) || v > hi[k, i]) hi[k, i] = v
            }
            blocks[k] = 1
        } END {
            for (k in blocks) {
                for (i = 2; i <= 4; i++)
                    if (hi[k, i] - lo[k, i] > 24) { n++; break }
            }
            print n + 0
        }'
}

# The areas, in screen pixels: the three counters and their captions, and a
# stretch of sky with clouds and a lightning bolt.
AREAS="1232 16 80 28 Label1
32 80 160 28 Label3-Label4
1072 80 160 28 Label6-Label7
200 400 400 200 background"

# Polled: the first frame may not be on the screen yet, and the enemy passes
# over the counters now and then.
crisp() {
    local area
    while read -r x y w h name; do
        [ "$(detail_blocks "$1" "$x" "$y" "$w" "$h")" -ge 16 ] || { echo "$name"; return 1; }
    done <<<"$AREAS"
}
for n in $(seq 80); do
    screenshot "$WORK/now.png"
    blurred=$(crisp "$WORK/now.png") && break
    sleep 0.25
done
[ -z "$blurred" ] || fail "no fine detail in $blurred's area: not drawn at the screen's resolution"

# The same check finds nothing in the frame halved and doubled again.
convert "$WORK/now.png" -sample 50% -sample 200% "$WORK/doubled.png"
while read -r x y w h name; do
    blocks=$(detail_blocks "$WORK/doubled.png" "$x" "$y" "$w" "$h")
    [ "$blocks" -eq 0 ] || fail "the detail check sees $blocks blocks of detail in a doubled frame ($name)"
done <<<"$AREAS"

# plane_left: the leftmost green screen column in the plane's band.
plane_left() {
    convert "$WORK/now.png" -crop 2048x200+0+1170 +repage -depth 8 txt:- |
        awk 'NR > 1 { split($1, p, /[,:]/); split($2, c, /[(),]/); r = c[2] + 0; g = c[3] + 0; b = c[4] + 0
                      if (g > 120 && g > r + 40 && g > b + 40 && (min == "" || p[1] < min)) min = p[1] + 0 }
             END { print min }'
}
# plane_seen: a new screenshot, with the plane's place in it as now. Polled:
# an explosion may cover the plane for half a second, when an enemy's
# bullets strike it.
plane_seen() {
    screenshot "$WORK/now.png"
    now=$(plane_left)
    [ -n "$now" ]
}
# moved_from PLACE: the plane seen, elsewhere than at PLACE.
moved_from() { plane_seen && [ "$now" != "$1" ]; }
wait_until 20 plane_seen || fail "no green plane in its band"
start=$now
for press in 1 2; do
    xdotool type --delay 0 d
    wait_until 20 moved_from $((start + 10 * (press - 1)))
    [ "$now" = $((start + 10 * press)) ] ||
        fail "after $press press(es) of d the plane's left edge is at ${now:-no place (no plane seen)}, not $((start + 10 * press))"
done

xdotool type --delay 0 q
wait_exit 5
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game (got $EXIT_STATUS)"
echo "ok: scale 2"
