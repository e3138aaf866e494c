#!/bin/bash
# The information window in a real X session: i puts it over the whole screen,
# active, while the game runs on behind it; every way back (Return, Space, a
# click on its button and, under a window manager, the desktop's close
# shortcut) hides it and returns to the game window with the setup run. Last,
# the window stays long enough for the game behind it to end.
#   info_window_test.sh GAME-BINARY none|openbox
. "$(dirname "$0")/lib.sh"

GAME=$1
WM=$2

SCREEN_W=1280
SCREEN_H=1024

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# grab NAME: the whole screen. xwd takes a fraction of import's time, which
# matters while the game moves on.
grab() {
    xwd -root -silent >"$WORK/$1.xwd" || fail "no screenshot"
}

# share NAME X Y W H R G B: the percentage of the area's pixels that have
# exactly this colour.
share() {
    convert "$WORK/$1.xwd" -crop "$4x$5+$2+$3" +repage -fill black +opaque "rgb($6,$7,$8)" \
        -fill white -opaque "rgb($6,$7,$8)" -format '%[fx:int(mean*100)]' info:
}

# differing NAME1 NAME2 X Y W H: how many pixels of the area differ clearly
# between two screenshots.
differing() {
    local area="$5x$6+$3+$4"
    convert "$WORK/$1.xwd" -crop "$area" +repage "$WORK/d1.png"
    convert "$WORK/$2.xwd" -crop "$area" +repage "$WORK/d2.png"
    compare -metric AE -fuzz 15% "$WORK/d1.png" "$WORK/d2.png" null: 2>&1 | cut -d' ' -f1
}

# plane NAME: "COUNT MEAN-X" of the green plane's pixels near the bottom.
plane() {
    convert "$WORK/$1.xwd" -crop 500x130+300+570 +repage -depth 8 txt:- |
        awk 'NR > 1 {
            split($2, c, /[(),]/); r = c[2] + 0; g = c[3] + 0; b = c[4] + 0
            if (g > 120 && g > r + 40 && g > b + 40) { split($1, p, /[,:]/); n++; sx += p[1] + 300 }
        } END { if (n) printf "%d %d\n", n, sx / n; else print "0 0" }'
}

# poll SECONDS COMMAND...: retries COMMAND until it succeeds or time is up.
poll() {
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

game_drawn() {
    grab game
    [ "$(count_pixels "$WORK/game.xwd" 16 72 420 56 red)" -ge 300 ]
}

plane_at_least() {
    grab game
    set -- "$1" $(plane game)
    [ "$2" -ge 500 ] && [ "$3" -ge "$1" ]
}

# The missile pair is home under the wings when the plane's row looks as it
# did before the first launch.
missiles_home() {
    grab game
    [ "$(differing home game 440 590 240 90)" -le 20 ]
}

info_shown() {
    grab info
    [ "$(share info 0 0 $SCREEN_W $SCREEN_H 166 202 240)" -ge 80 ]
}

# The game window is back when its title shows and nothing of the sky-blue
# window is left on it. Without shared memory the repaint reaches the X server
# in strips from the top, so a screenshot may catch the title drawn and the
# rest of the window not yet.
back_in_game() {
    GRAB_AT=$(now_ms)
    grab back
    [ "$(count_pixels "$WORK/back.xwd" 16 72 420 56 red)" -ge 300 ] &&
        [ "$(share back 0 0 1024 768 166 202 240)" -eq 0 ]
}

focused_on() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

start_display "$WM"
start_game "$GAME"
G=$GAME_WINDOW

poll 30 game_drawn || fail "the game window was not drawn ($WM)"
# So early the enemy is still near the top edge and no ending has been
# written: the middle of the sky is clear.
cp "$WORK/game.xwd" "$WORK/clear.xwd"
set -- $(plane clear)
START_X=$2
# The plane leaves its starting place, so that a setup putting it back shows.
xdotool type --delay 0 dddddddd
poll 15 plane_at_least $((START_X + 38)) || fail "the plane did not move right ($WM)"
set -- $(plane game)
PLANE="$1 $2"
# The picture of the pair at home under the wings, from a screenshot that the
# next one agrees with: a busy machine may take one halfway through a repaint.
steady_home() {
    cp "$WORK/game.xwd" "$WORK/home.xwd"
    missiles_home
}
poll 15 steady_home || fail "no two screenshots of the plane agreed ($WM)"

# round NAME COMMAND...: launches, opens the information window, checks it,
# goes back with COMMAND and checks the game window after the setup.
round() {
    local name=$1
    shift
    poll 20 missiles_home || fail "the missile pair did not come home before $name ($WM)"
    local launched
    launched=$(now_ms)
    xdotool type --delay 0 fi
    poll 15 info_shown || fail "i did not show the sky-blue window ($name, $WM)"

    local info
    info=$(xdotool search --onlyvisible --name '^Info' | head -n1)
    [ -n "$info" ] || fail "no visible window called Info ($name, $WM)"
    local geometry
    geometry=$(window_geometry "$info")
    [ "$geometry" = "0 0 $SCREEN_W $SCREEN_H" ] || fail "the information window is at '$geometry' ($name, $WM)"
    poll 10 focused_on "$info" || fail "the information window has not the keyboard ($name, $WM)"
    # A dialog of the game window: no task bar entry of its own, kept above it.
    local owner
    owner=$(xprop -id "$info" WM_TRANSIENT_FOR | awk '{print $NF}')
    [ "$((owner))" = "$G" ] || fail "the information window is transient for '$owner', not the game window $G ($name, $WM)"
    local green
    green=$(share info 274 106 510 302 192 220 192)
    [ "$green" -ge 80 ] || fail "the memo's box is $green% money green ($name, $WM)"

    # Nothing typed here reaches the game: not the steering, not q, not i.
    xdotool type --delay 0 ddqi

    # Back in the middle of the reload: the setup fills the gauge but does
    # not end the flight, and the next reload tick must still bring the pair
    # home, which the next round waits for.
    local wait_ms=$((launched + 1250 - $(now_ms)))
    [ "$wait_ms" -gt 0 ] && sleep "$(printf '%d.%03d' $((wait_ms / 1000)) $((wait_ms % 1000)))"
    "$@"
    sleep 0.1
    poll 15 back_in_game || fail "$name did not bring the whole game window back with RAKÉTA BETÖLTVE ($WM)"

    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while the information window was shown ($name, $WM)"
    xdotool search --onlyvisible --name '^Info' >/dev/null && fail "the information window is still mapped ($name, $WM)"
    set -- $(plane back)
    [ "$2" = "${PLANE#* }" ] && [ "$1" -ge $((${PLANE% *} * 8 / 10)) ] ||
        fail "the plane is at '$*', not '$PLANE' (count, mean x) after $name ($WM)"
    poll 10 focused_on "$G" || fail "the game window has not the keyboard after $name ($WM)"
    echo "ok: $name ($WM)"
}

click_button() {
    xdotool mousemove 532 444 click 1
    pointer_off
}

round Return xdotool key Return
round Space xdotool key space
round "a click on Kilépés" click_button
if [ "$WM" = openbox ]; then
    round Alt+F4 xdotool key alt+F4
fi

# The game runs on behind the window. Shown long enough for the enemy to
# reach the city, the window hides a game that is over by the return, and the
# ending's words in Label8 are there at once: the setup leaves Label8 as it
# is. Had the game stood still, the return's setup would have put the enemy
# back above the top edge, 563 pixels from the city at one pixel a tick and
# at least 10 ms a tick: no ending for 5.6 s after the return. (A shot-down
# plane ends the game with words there as well.)
# ending_words NAME: how many pixels of Label8's area are near black on the
# screenshot NAME and were not on the clear one: the ending's black words.
# Nothing else the game draws there is that dark (the enemy and the blasts
# are bright, a bullet has a handful of dark pixels), so the enemy passing
# by does not count.
ending_words() {
    local area=600x50+320+224
    paste <(convert "$WORK/clear.xwd" -crop "$area" +repage -depth 8 rgb:- | od -An -v -tu1 -w3) \
        <(convert "$WORK/$1.xwd" -crop "$area" +repage -depth 8 rgb:- | od -An -v -tu1 -w3) |
        awk '$1 + $2 + $3 >= 90 && $4 + $5 + $6 < 90 {n++} END {print n + 0}'
}

# long_round: i, 45 s behind the window, Return; succeeds when a screenshot
# from the first 5 s after the return, later ones could not tell, shows the
# ending. The enemy takes some 15 s to reach the city, but the city falls
# only to an enemy firing as it passes, and about one enemy in six slips by
# and comes round again 22 s later: 45 s end a running game about 32 times in
# 33. Up to three long rounds leave it one chance in some 30000 of failing.
long_round() {
    grab before
    before_words=$(ending_words before)
    [ "$before_words" -le 30 ] || fail "the game was over before the i of long round $1 ($before_words pixels of words in Label8, $WM)"
    xdotool type --delay 0 i
    poll 15 info_shown || fail "i did not show the sky-blue window (long round $1, $WM)"
    sleep 45
    local returned
    returned=$(now_ms)
    xdotool key Return
    LOOKS=0
    SEEN="no screenshot of the whole game window"
    until [ $(($(now_ms) - returned)) -ge 5000 ]; do
        if back_in_game && [ $((GRAB_AT - returned)) -lt 5000 ]; then
            LOOKS=$((LOOKS + 1))
            words=$(ending_words back)
            SEEN="$words pixels of words $((GRAB_AT - returned)) ms after the return"
            [ "$words" -ge 200 ] && return 0
        fi
        sleep 0.05
    done
    # The next round needs the game window back, whatever this one saw.
    poll 15 back_in_game || fail "Return did not bring the whole game window back after long round $1 ($WM)"
    return 1
}
for attempt in 1 2 3; do
    long_round $attempt && break
    echo "long round $attempt: no ending yet ($LOOKS screenshots; the last: $SEEN, $WM)"
    [ "$attempt" -lt 3 ] ||
        fail "no ending in Label8 within 5 s of the return, after each of three long rounds of 45 s behind the window: the game stood still behind it ($WM)"
done
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended its program behind the window ($WM)"
echo "ok: the game ran on behind the window ($SEEN, $before_words before the i, $WM)"

xdotool type --delay 0 q
wait_exit 2
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game after the returns (got $EXIT_STATUS, $WM)"
echo "ok: information window ($WM)"
