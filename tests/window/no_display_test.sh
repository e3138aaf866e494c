#!/bin/bash
# Without an X display the game says so in one line and exits non-zero,
# rather than letting Qt abort. The display and the platform may be given as
# Qt's own arguments too, and a platform other than X11 that the user asks
# for is Qt's to check.
#   no_display_test.sh GAME-BINARY
set -u
GAME=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# refused WHAT EXPECTED-TEXT ENV-AND-COMMAND...: the game exits at once with
# one line that starts with "zardavi:" and holds the expected text.
refused() {
    local what=$1 expected=$2 out status
    shift 2
    out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" 2>&1 >/dev/null)
    status=$?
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
echo "ok: no display"
