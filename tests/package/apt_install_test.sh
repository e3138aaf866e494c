#!/bin/bash
# The package on a fresh Debian: apt installs it into a new minimal system,
# whose game, started as the menu would start it, opens its window on an X
# server of this machine, draws and ends on q with status 0; with no display
# it says so in one line and fails. apt then removes it without a trace.
# Needs root (debootstrap, chroot, mounts) and the Debian mirror this
# machine's apt uses.
#   apt_install_test.sh PACKAGE-DIR CACHE-DIR CHROOT-DIR
set -u

if [ "$(id -u)" != 0 ]; then
    echo "SKIP: installing the package into a fresh Debian needs root"
    exit 77
fi
# Every mount below is made in a mount namespace of this process alone: the
# kernel drops them when it ends, however it ends. Only file systems of their
# own are mounted in the new system (/proc, a tmpfs), never a directory of
# this machine, so removing the system can never reach outside it.
if [ -z "${ZARDAVI_PRIVATE_MOUNTS:-}" ]; then
    ZARDAVI_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

. "$(dirname "$0")/../window/lib.sh"

debs=("$1"/zardavi_*.deb)
CACHE=$(realpath -m "$2")
ROOT=$(realpath -m "$3")
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one zardavi_*.deb in $1, found: ${debs[*]}"
DEB=${debs[0]}

mounts_in_root() {
    findmnt -rn -o TARGET | awk -v root="$ROOT/" 'index($0, root) == 1' | sort -r
}

unmount_root() {
    local target
    mounts_in_root | while read -r target; do
        umount -l "$target" 2>/dev/null
    done
}

remove_root() {
    [ -e "$ROOT" ] || return 0
    unmount_root
    if [ -n "$(mounts_in_root)" ]; then
        echo "left $ROOT in place: something is still mounted in it" >&2
        return 1
    fi
    rm -rf --one-file-system "$ROOT"
}

finish() {
    cleanup
    remove_root
}
trap finish EXIT

in_root() {
    env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive chroot "$ROOT" "$@"
}

# As a player would run it: not root, and with the PATH Debian gives users.
PLAYER_ENV=(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games HOME=/tmp LANG=C.UTF-8)
PLAYER=("$(command -v chroot)" --userspec=nobody:nogroup)

# The Debian archive as this machine's apt reaches it: the release's own
# suite, and its updates and security suites where apt has them.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
[ -n "$codename" ] || fail "no VERSION_CODENAME in /etc/os-release"
sources=$(apt-get --print-uris update 2>/dev/null |
    sed -n "s|^'\(.*\)/dists/\($codename\(-updates\|-security\)\{0,1\}\)/InRelease'.*|\1 \2|p" | sort -u)
mirror=$(awk -v suite="$codename" '$2 == suite {print $1; exit}' <<<"$sources")
if [ -z "$mirror" ]; then
    mirror=http://deb.debian.org/debian
    sources="$mirror $codename"
fi

# debootstrap's system is made once and kept; each run installs into a copy.
base=$CACHE/$codename-$(echo "$mirror" | md5sum | cut -c1-8)
if [ ! -d "$base/root" ]; then
    echo "Making a minimal Debian $codename from $mirror (kept in $base)"
    rm -rf --one-file-system "$base/root.new"
    mkdir -p "$base"
    started=$SECONDS
    debootstrap --variant=minbase "$codename" "$base/root.new" "$mirror" >"$base/debootstrap.log" 2>&1 ||
        fail "debootstrap failed: $(tail -n 20 "$base/debootstrap.log")"
    find "$base/root.new/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -delete
    mv "$base/root.new" "$base/root"
    echo "debootstrap took $((SECONDS - started)) s"
fi
remove_root || fail "cannot clear $ROOT"
cp -a "$base/root" "$ROOT" || fail "cannot copy the minimal Debian to $ROOT"

while read -r uri suite; do
    echo "deb $uri $suite main"
done <<<"$sources" >"$ROOT/etc/apt/sources.list"
cat /etc/resolv.conf >"$ROOT/etc/resolv.conf"
mount -t proc proc "$ROOT/proc" && mount -t tmpfs tmpfs "$ROOT/dev/shm" ||
    fail "cannot mount /proc and /dev/shm in $ROOT"
cp "$DEB" "$ROOT/tmp/"
# The packages apt fetched last time, so that a second run downloads little.
mkdir -p "$CACHE/archives"
find "$CACHE/archives" -name '*.deb' -exec cp {} "$ROOT/var/cache/apt/archives/" \;

started=$SECONDS
in_root apt-get update -q >"$WORK/apt.log" 2>&1 || fail "apt-get update failed: $(tail -n 20 "$WORK/apt.log")"
in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$DEB")" >>"$WORK/apt.log" 2>&1 ||
    fail "apt-get install of the package failed: $(tail -n 30 "$WORK/apt.log")"
echo "apt installed the package and $(grep -c '^Setting up' "$WORK/apt.log") packages in all in $((SECONDS - started)) s"
find "$ROOT/var/cache/apt/archives" -maxdepth 1 -name '*.deb' ! -name 'zardavi_*' -exec mv {} "$CACHE/archives/" \;

status=$(in_root dpkg-query -W -f='${Status}' zardavi)
[ "$status" = "install ok installed" ] || fail "dpkg says '$status'"
for size in 16 22 24 32 48 64 72 96 128 256; do
    [ -s "$ROOT/usr/share/icons/hicolor/${size}x${size}/apps/zardavi.png" ] || fail "no ${size}x${size} icon installed"
done
desktop=$ROOT/usr/share/applications/zardavi.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$ROOT$exec_line" ] || fail "the desktop entry starts '$exec_line', which is not an installed program"

# No display: one line of the game's saying so, and a failure status.
output=$(env -i "${PLAYER_ENV[@]}" "${PLAYER[@]}" "$ROOT" zardavi 2>&1)
code=$?
[ "$code" != 0 ] || fail "with no display the game exited with status 0"
[ "$(printf '%s\n' "$output" | wc -l)" = 1 ] && [[ "$output" == zardavi:* ]] ||
    fail "with no display the game did not print one line of its own: '$output'"

# An X server of this machine: the game in the fresh system reaches it
# through the server's abstract socket, which a chroot does not hide.
start_display none
env -i "${PLAYER_ENV[@]}" DISPLAY="$DISPLAY" "${PLAYER[@]}" "$ROOT" $exec_line >"$WORK/game.log" 2>&1 &
GAME_PID=$!
GAME_WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --class zardavi 2>/dev/null | head -n1)
[ -n "$GAME_WINDOW" ] || fail "no game window appeared: $(cat "$WORK/game.log")"
check_start_screen "$GAME_WINDOW"
xdotool type --delay 0 q
wait_exit 2
[ "$EXIT_STATUS" = 0 ] || fail "q did not end the game with status 0 (got $EXIT_STATUS): $(cat "$WORK/game.log")"

in_root apt-get purge -y -q zardavi >>"$WORK/apt.log" 2>&1 || fail "apt-get purge failed: $(tail -n 20 "$WORK/apt.log")"
for path in /usr/games/zardavi /usr/share/applications/zardavi.desktop /usr/share/doc/zardavi \
    /usr/share/icons/hicolor/48x48/apps/zardavi.png /usr/share/man/man6/zardavi.6.gz; do
    [ ! -e "$ROOT$path" ] || fail "$path is still there after apt-get purge"
done

echo "ok: installed with apt on a fresh Debian $codename, played and removed"
