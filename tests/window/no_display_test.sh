#!/bin/bash
# Without a display the game says so in one line and exits non-zero, rather
# than letting Qt abort.
#   no_display_test.sh GAME-BINARY
set -u
GAME=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

for display in "" ":65000"; do
    out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" "$GAME" 2>&1 >/dev/null)
    status=$?
    [ "$status" -ne 0 ] || fail "exit status 0 with DISPLAY='$display'"
    [ "$status" -lt 128 ] || fail "killed by a signal ($status) with DISPLAY='$display'"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "not one line with DISPLAY='$display': $out"
    case "$out" in
        zardavi:*) ;;
        *) fail "unexpected message with DISPLAY='$display': $out" ;;
    esac
done
echo "ok: no display"
