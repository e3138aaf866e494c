#!/bin/bash
# The package on a fresh Debian: apt installs it into a new minimal system,
# whose game, started as the menu would start it, opens its window on an X
# server of this machine, draws and ends on q with status 0; with no display
# it says so in one line and fails. apt then removes it without a trace.
# Needs root (debootstrap, chroot, mounts) and the Debian mirror this
# machine's apt uses; without root it fails, saying so.
#   apt_install_test.sh PACKAGE-DIR CACHE-DIR CHROOT-DIR
set -u

. "$(dirname "$0")/../fresh/debian_root.sh"
enter_private_mounts "$0" "$@"
. "$(dirname "$0")/../../scripts/lib/x11.sh"
trap 'cleanup; remove_root' EXIT

debs=("$1"/zardavi_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one zardavi_*.deb in $1, found: ${debs[*]}"
DEB=${debs[0]}

# As a player would run it: not root, and with the PATH Debian gives users.
PLAYER_ENV=(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games HOME=/tmp LANG=C.UTF-8)
PLAYER=("$(command -v chroot)" --userspec=nobody:nogroup)

new_debian_root "$2" "$3"
cp "$DEB" "$ROOT/tmp/"
started=$SECONDS
in_root apt-get update -q >"$WORK/apt.log" 2>&1 || fail "apt-get update failed: $(tail -n 20 "$WORK/apt.log")"
in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$DEB")" >>"$WORK/apt.log" 2>&1 ||
    fail "apt-get install of the package failed: $(tail -n 30 "$WORK/apt.log")"
echo "apt installed the package and $(grep -c '^Setting up' "$WORK/apt.log") packages in all in $((SECONDS - started)) s"
keep_downloads

status=$(in_root dpkg-query -W -f='${Status}' zardavi)
[ "$status" = "install ok installed" ] || fail "dpkg says '$status'"
for size in 16 22 24 32 48 64 72 96 128 256; do
    [ -s "$ROOT/usr/share/icons/hicolor/${size}x${size}/apps/io.github.zardavi.Zardavi.png" ] || fail "no ${size}x${size} icon installed"
done
desktop=$ROOT/usr/share/applications/io.github.zardavi.Zardavi.desktop
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$desktop")
# The program, before the file a file manager hands it (%f).
program=${exec_line%% *}
[ -x "$ROOT$program" ] || fail "the desktop entry starts '$exec_line', which is not an installed program"

# No display: one line of the game's saying so, and a failure status.
output=$(env -i "${PLAYER_ENV[@]}" "${PLAYER[@]}" "$ROOT" zardavi 2>&1)
code=$?
[ "$code" != 0 ] || fail "with no display the game exited with status 0"
[ "$(printf '%s\n' "$output" | wc -l)" = 1 ] && [[ "$output" == zardavi:* ]] ||
    fail "with no display the game did not print one line of its own: '$output'"

# An X server of this machine: the game in the fresh system reaches it
# through the server's abstract socket, which a chroot does not hide.
start_display none
env -i "${PLAYER_ENV[@]}" DISPLAY="$DISPLAY" "${PLAYER[@]}" "$ROOT" "$program" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
GAME_WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --class zardavi 2>/dev/null | head -n1)
[ -n "$GAME_WINDOW" ] || fail "no game window appeared: $(cat "$WORK/game.log")"
check_start_screen "$GAME_WINDOW"
xdotool type --delay 0 q
wait_exit 2
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game with status 0 (got $EXIT_STATUS): $(cat "$WORK/game.log")"

in_root apt-get purge -y -q zardavi >>"$WORK/apt.log" 2>&1 || fail "apt-get purge failed: $(tail -n 20 "$WORK/apt.log")"
for path in /usr/games/zardavi /usr/share/applications/io.github.zardavi.Zardavi.desktop /usr/share/doc/zardavi \
    /usr/share/icons/hicolor/48x48/apps/io.github.zardavi.Zardavi.png /usr/share/man/man6/zardavi.6.gz; do
    [ ! -e "$ROOT$path" ] || fail "$path is still there after apt-get purge"
done

echo "ok: installed with apt on a fresh Debian $CODENAME, played and removed"
