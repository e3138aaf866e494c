#!/bin/bash
# The built game in a real X window under a long stream of random typing:
# printable and non-ASCII characters (no q until the end), many launches, and
# now and then the information window and a way back from it (Return, the
# space bar or a click on its button). The game must stay up, keep answering
# (i brings the information window up and the way back takes it down within
# the time limit below, and the window keeps its name), end with status 0 on
# q, and its resident memory may grow by less than 1 MB from 10 seconds after
# the start to the end.
#   real_window_soak.sh GAME-BINARY rss|no-rss
# "no-rss" prints the memory figures without bounding them: under
# AddressSanitizer freed memory waits in a quarantine of up to 256 MB before
# it is reused, so the resident size grows with the amount allocated rather
# than with what the game holds.
# ZARDAVI_WINDOW_SOAK_SECONDS sets the length (60 by default).
. "$(dirname "$0")/../../../scripts/lib/x11.sh"

GAME=$1
RSS_BOUND=$2
# xdotool reads the characters to type in the locale's encoding.
export LC_ALL=C.UTF-8
LENGTH_S=${ZARDAVI_WINDOW_SOAK_SECONDS:-60}
# Far above the usual answer of a few tens of milliseconds, so a busy machine
# does not fail the soak; a game that stopped answering does.
ANSWER_MS=3000
# The same characters every run.
RANDOM=5157

now_ms() { echo $(($(date +%s%N) / 1000000)); }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$GAME_PID/status"; }

alive() {
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended $1 ($(tail -n 5 "$WORK/game.log"))"
}

info_shown() { xdotool search --onlyvisible --name '^Info' >/dev/null 2>&1; }
info_gone() { ! info_shown; }
game_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$GAME_WINDOW" ]; }

# within NAME COMMAND...: retries COMMAND until it succeeds, for at most
# ANSWER_MS; records the slowest answer.
SLOWEST_MS=0
within() {
    local name=$1 started
    shift
    started=$(now_ms)
    until "$@"; do
        [ $(($(now_ms) - started)) -lt "$ANSWER_MS" ] || fail "the game did not answer $name within $ANSWER_MS ms"
        sleep 0.02
    done
    local took=$(($(now_ms) - started))
    [ "$took" -le "$SLOWEST_MS" ] || SLOWEST_MS=$took
}

# What is typed: the game's keys (f most), their capitals, ASCII punctuation
# and digits, Hungarian letters and other scripts, and characters beyond the
# Basic Multilingual Plane. Neither i nor q: those are typed on purpose below.
POOL=(a d w s f f f f A D W S F I Q x z 0 7 '!' '"' '#' '$' '%' '&' "'" '(' ')' '*' '+' ',' '-' '.' '/' ':' ';'
      '<' '=' '>' '?' '@' '[' '\' ']' '^' '_' '`' '{' '|' '}' '~' ' ' á é í ó ö ő ú ü ű Á É Í Ó Ö Ő Ú Ü Ű
      ß € ж λ ñ ø 漢 😀 𝔸 🇭)

# random_text MAX: sets TEXT to 1 to MAX characters of the pool. (Not in a
# subshell: there RANDOM would not carry on the same sequence.)
random_text() {
    local n=$((1 + RANDOM % $1))
    TEXT=""
    while [ "$n" -gt 0 ]; do
        TEXT+=${POOL[RANDOM % ${#POOL[@]}]}
        n=$((n - 1))
    done
}

ROUNDS=0
TYPED=0
info_round() {
    xdotool type --delay 0 i
    within "i with the information window" info_shown
    # Characters typed now go to the information window.
    random_text 6
    xdotool type --delay 5 -- "$TEXT"
    case $((RANDOM % 3)) in
    0) xdotool key Return ;;
    1) xdotool key space ;;
    2) xdotool mousemove 532 444 click 1 ;;
    esac
    within "the way back from the information window" info_gone
    within "with the keyboard back on the game window" game_focused
    ROUNDS=$((ROUNDS + 1))
}

drawn() {
    screenshot "$WORK/start.png"
    [ "$(count_pixels "$WORK/start.png" 16 72 420 56 red)" -ge 300 ]
}

start_display none
start_game "$GAME"
# Without a window manager the keys go to the window under the pointer, the
# game's, until the information window hands the focus over.
within "with its first frame" drawn
SLOWEST_MS=0

START=$(now_ms)
END=$((START + LENGTH_S * 1000))
RSS_AT_10=""
NEXT_ROUND=$((START + 2000 + RANDOM % 4000))
while [ "$(now_ms)" -lt "$END" ]; do
    alive "after $((($(now_ms) - START) / 1000)) s of typing"
    if [ -z "$RSS_AT_10" ] && [ $(($(now_ms) - START)) -ge 10000 ]; then
        RSS_AT_10=$(rss_kb)
    fi
    if [ "$(now_ms)" -ge "$NEXT_ROUND" ]; then
        info_round
        xdotool getwindowname "$GAME_WINDOW" >/dev/null || fail "the game window has no name any more"
        NEXT_ROUND=$(($(now_ms) + 2000 + RANDOM % 6000))
    else
        random_text 8
        xdotool type --delay 10 -- "$TEXT"
        TYPED=$((TYPED + ${#TEXT}))
    fi
done
[ -n "$RSS_AT_10" ] || fail "the soak is too short to sample the memory at 10 s"
alive "before q"
RSS_AT_END=$(rss_kb)

xdotool type --delay 0 q
wait_exit 10
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game with status 0 (got $EXIT_STATUS)"

GROWTH=$((RSS_AT_END - RSS_AT_10))
echo "soak: ${LENGTH_S} s, $TYPED characters typed, $ROUNDS returns from the information window," \
     "slowest answer $SLOWEST_MS ms; VmRSS $RSS_AT_10 kB at 10 s, $RSS_AT_END kB at the end ($GROWTH kB)"
if [ "$RSS_BOUND" = rss ] && [ "$GROWTH" -ge 1024 ]; then
    fail "the resident memory grew by $GROWTH kB (from $RSS_AT_10 to $RSS_AT_END kB), 1 MB or more"
fi
echo "ok: real-window soak"
