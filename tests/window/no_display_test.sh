#!/bin/bash
# Without an X display the game says so in one line and exits non-zero,
# rather than letting Qt abort. The display and the platform may be given as
# Qt's own arguments too, and a platform other than X11 that the user asks
# for is Qt's to check, Wayland only once its compositor has answered: one
# that stalls, babbles or closes is no compositor, and the game goes to X11.
# A scale factor Qt would draw no window at is refused in one line. The line
# is in the language the player chose.
#   no_display_test.sh GAME-BINARY
set -u
GAME=$1
HERE=$(dirname "$0")
fail() { echo "FAIL: $*" >&2; exit 1; }

FAKES=$(mktemp -d /tmp/zardavi-no-display.XXXXXX)
# What the games started here keep (a game ended by SIGTERM is counted as
# any game closed), and the sound server's client files and runtime folder,
# stay here too (without one, the client makes a /tmp/pulse-* and leaves it).
export XDG_DATA_HOME="$FAKES/data" XDG_CONFIG_HOME="$FAKES/config" XDG_RUNTIME_DIR="$FAKES/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
FAKE_PIDS=""
cleanup() {
    local pid
    for pid in $FAKE_PIDS; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$FAKES"
}
trap cleanup EXIT

# fake_compositor WAY: a socket at $FAKES/WAY that meets every connection in
# that way (see fake_compositor.py).
fake_compositor() {
    python3 "$HERE/fake_compositor.py" "$1" "$FAKES/$1" &
    FAKE_PIDS="$FAKE_PIDS $!"
    local tries
    for tries in $(seq 600); do
        [ -S "$FAKES/$1" ] && return 0
        sleep 0.1
    done
    fail "the fake compositor that $1 did not start within 60 s"
}

# refused WHAT EXPECTED-TEXT ENV-AND-COMMAND...: the game exits by itself
# (within a few seconds; a minute is the limit of a hang) with one line that
# starts with "zardavi:" and holds the expected text.
refused() {
    local what=$1 expected=$2 out status
    shift 2
    out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY timeout 60 env "$@" 2>&1 >/dev/null)
    status=$?
    [ "$status" -ne 124 ] || fail "no answer within 60 s with $what: $out"
    [ "$status" -ne 0 ] || fail "exit status 0 with $what"
    [ "$status" -lt 128 ] || fail "killed by a signal ($status) with $what"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "not one line with $what: $out"
    case "$out" in
        zardavi:*"$expected"*) ;;
        *) fail "unexpected message with $what (wanted '$expected'): $out" ;;
    esac
}

refused "no DISPLAY" "DISPLAY is not set" DISPLAY= "$GAME"
refused "an unreachable DISPLAY" "cannot open display :65000" DISPLAY=:65000 "$GAME"
# A WAYLAND_DISPLAY that no compositor answers (left over from a session
# that is gone) sends the game to X11, which is not there either.
refused "only a dead WAYLAND_DISPLAY" "XWayland" DISPLAY= XDG_RUNTIME_DIR=/nonexistent WAYLAND_DISPLAY=wayland-0 "$GAME"
refused "-display" "cannot open display :65001" DISPLAY= "$GAME" -display :65001
refused "--display over DISPLAY" "cannot open display :65002" DISPLAY=:65000 "$GAME" --display :65002
refused "-platform xcb" "DISPLAY is not set" DISPLAY= "$GAME" -platform xcb
refused "QT_QPA_PLATFORM=xcb" "DISPLAY is not set" DISPLAY= QT_QPA_PLATFORM=xcb "$GAME"

# The line is in the game's Hungarian whatever the desktop's language, in
# English where the settings or the command line choose it, the command
# line over the settings.
mkdir -p "$FAKES/english/zardavi"
printf '[game]\nlanguage=en\n' >"$FAKES/english/zardavi/zardavi.conf"
refused "an English desktop" "nincs kijelző" DISPLAY= LANG=en_US.UTF-8 LANGUAGE=en LC_ALL=en_US.UTF-8 "$GAME"
refused "--language en" "no display, the game's window cannot be opened" DISPLAY= "$GAME" --language en
refused "language=en in the settings" "no display, the game's window" DISPLAY= XDG_CONFIG_HOME="$FAKES/english" "$GAME"
refused "--language hu over the settings" "nincs kijelző" DISPLAY= XDG_CONFIG_HOME="$FAKES/english" "$GAME" --language=hu

# A compositor that accepts and never answers, that answers with garbage, or
# that closes: as with none, X11; where the player asked for Wayland, the one
# line says why it was not used, and that X11 is not there either.
for way in stalls garbage closes; do
    fake_compositor "$way"
    refused "a compositor that $way" "XWayland" DISPLAY= WAYLAND_DISPLAY="$FAKES/$way" "$GAME"
    refused "QT_QPA_PLATFORM=wayland and a compositor that $way" "Wayland unavailable: $FAKES/$way" \
        DISPLAY= QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$FAKES/$way" "$GAME"
done
refused "-platform wayland and a compositor that closes" "cannot open display :65003" \
    DISPLAY=:65003 WAYLAND_DISPLAY="$FAKES/closes" "$GAME" -platform wayland
refused "QT_QPA_PLATFORM=wayland and no compositor" "Wayland unavailable" \
    DISPLAY= XDG_RUNTIME_DIR=/nonexistent QT_QPA_PLATFORM=wayland "$GAME"

# Another platform asked for is not refused for want of an X display: the
# game is still running when it is stopped.
for asked in "-platform offscreen" "--platform offscreen" "QT_QPA_PLATFORM=offscreen"; do
    case "$asked" in
        -*) out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY= timeout 5 "$GAME" $asked 2>&1 >/dev/null) ;;
        *) out=$(env -u WAYLAND_DISPLAY DISPLAY= "$asked" timeout 5 "$GAME" 2>&1 >/dev/null) ;;
    esac
    status=$?
    [ "$status" -eq 124 ] || fail "with $asked the game ended by itself (status $status): $out"
    # (It may say that it plays without sound: there is no sound server here.)
    case "$out" in
        *"zardavi: "*kijelz*) fail "with $asked the game refused: $out" ;;
    esac
done

# A scale factor that is no finite number from 0.25 to 8 is refused in one
# line and left out, and the game plays on: the line is waited for, then the
# game, still running, is stopped.
for setting in QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=nan QT_SCALE_FACTOR=inf QT_SCALE_FACTOR=1000 QT_SCALE_FACTOR=-1 \
    QT_SCALE_FACTOR=junk QT_SCREEN_SCALE_FACTORS=0 "QT_SCREEN_SCALE_FACTORS=2;DP-1=inf"; do
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS DISPLAY= \
        "$setting" "$GAME" -platform offscreen 2>"$FAKES/said" >/dev/null &
    game=$!
    for tries in $(seq 600); do
        grep -q "^zardavi: .*${setting%%=*}" "$FAKES/said" && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null || fail "with $setting the game ended by itself: $(cat "$FAKES/said")"
    kill "$game"
    wait "$game" 2>/dev/null
    said=$(grep -c "^zardavi: .*${setting%%=*}" "$FAKES/said")
    [ "$said" -eq 1 ] || fail "with $setting not one line about it within 60 s: $(cat "$FAKES/said")"
done
echo "ok: no display"
