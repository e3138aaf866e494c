# A fresh minimal Debian for the tests that install into one. debootstrap's
# system is made once and kept in a cache directory; each run works in a copy
# of it, with the packages apt fetched on earlier runs put back into its
# archive so that little is downloaded again.
#
# Every mount is made in a mount namespace of the test alone: the kernel drops
# them when it ends, however it ends. The test runs in a process namespace of
# its own too, with its own /proc, as that namespace's first process: what
# runs in the new system sees no process of this machine, so nothing there
# (a test stopping what it left, a package's scripts) can reach one, and
# whatever it starts ends with the test. The new system lives in memory, on a
# tmpfs of its own: it is thrown away whole, where deleting its hundred
# thousand files from the disk took minutes on a busy machine. Only file
# systems of their own are mounted in it (/proc, a tmpfs), never a directory
# of this machine, so removing the system can never reach outside it.
#
# Sourced first thing, before scripts/lib/x11.sh, whose fail and WORK the
# functions below use:
#   . debian_root.sh
#   enter_private_mounts "$0" "$@"
#   . lib.sh
#   trap 'cleanup; remove_root' EXIT
#   new_debian_root CACHE-DIR ROOT-DIR

# Runs the test again in a mount and a process namespace of its own, as root.
enter_private_mounts() {
    if [ "$(id -u)" != 0 ]; then
        echo "FAIL: $(basename "$1") needs root (debootstrap, chroot and mounts); run the tests as root" >&2
        exit 1
    fi
    command -v debootstrap >/dev/null || {
        echo "FAIL: debootstrap is not installed (it is in TEST_PACKAGES: run scripts/test --install-only)" >&2
        exit 1
    }
    if [ -z "${ZARDAVI_PRIVATE_MOUNTS:-}" ]; then
        ZARDAVI_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
            bash "$@"
    fi
    [ "$$" = 1 ] || {
        echo "FAIL: $(basename "$1") is not the first process of a process namespace of its own" >&2
        exit 1
    }
    # The first process of a namespace takes only the signals it handles:
    # stopped, the test ends through its cleanup as anywhere else.
    trap 'exit 143' TERM
    trap 'exit 130' INT
}

# The system's own tmpfs last.
mounts_in_root() {
    findmnt -rn -o TARGET | awk -v root="$ROOT" '$0 == root || index($0, root "/") == 1' | sort -r
}

remove_root() {
    [ -n "${ROOT:-}" ] && [ -e "$ROOT" ] || return 0
    local target
    mounts_in_root | while read -r target; do
        umount -l "$target" 2>/dev/null
    done
    if [ -n "$(mounts_in_root)" ]; then
        echo "left $ROOT in place: something is still mounted in it" >&2
        return 1
    fi
    rm -rf --one-file-system "$ROOT"
}

# A command in the new system as root, with nothing of this one's environment;
# offline_in_root runs it without a network as well (not even loopback).
ROOT_ENV=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8
    DEBIAN_FRONTEND=noninteractive)
in_root() {
    env -i "${ROOT_ENV[@]}" chroot "$ROOT" "$@"
}
offline_in_root() {
    unshare --net env -i "${ROOT_ENV[@]}" chroot "$ROOT" "$@"
}

# The Debian archive as this machine's apt reaches it: the release's own
# suite, and its updates and security suites where apt has them. Sets
# CODENAME, MIRROR and SOURCES ("URI SUITE" lines).
find_mirror() {
    CODENAME=$(. /etc/os-release && echo "$VERSION_CODENAME")
    [ -n "$CODENAME" ] || fail "no VERSION_CODENAME in /etc/os-release"
    SOURCES=$(apt-get --print-uris update 2>/dev/null |
        sed -n "s|^'\(.*\)/dists/\($CODENAME\(-updates\|-security\)\{0,1\}\)/InRelease'.*|\1 \2|p" | sort -u)
    MIRROR=$(awk -v suite="$CODENAME" '$2 == suite {print $1; exit}' <<<"$SOURCES")
    if [ -z "$MIRROR" ]; then
        MIRROR=http://deb.debian.org/debian
        SOURCES="$MIRROR $CODENAME"
    fi
}

# new_debian_root CACHE ROOT: a copy of the kept minimal Debian at ROOT (made
# first if the cache has none), with this machine's sources and name servers,
# its own /proc and /dev/shm, and the packages of earlier runs.
new_debian_root() {
    CACHE=$(realpath -m "$1")
    ROOT=$(realpath -m "$2")
    find_mirror
    mkdir -p "$CACHE/archives" || fail "cannot make the cache directory $CACHE"
    local base
    base=$CACHE/$CODENAME-$(echo "$MIRROR" | md5sum | cut -c1-8)
    # Tests of other build trees may share the cache: one makes it at a time.
    exec 8>"$CACHE/lock"
    flock 8
    if [ ! -d "$base/root" ]; then
        echo "Making a minimal Debian $CODENAME from $MIRROR (kept in $base)"
        rm -rf --one-file-system "$base/root.new"
        mkdir -p "$base"
        local started=$SECONDS
        debootstrap --variant=minbase "$CODENAME" "$base/root.new" "$MIRROR" >"$base/debootstrap.log" 2>&1 ||
            fail "debootstrap failed: $(tail -n 20 "$base/debootstrap.log")"
        find "$base/root.new/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -delete
        mv "$base/root.new" "$base/root"
        echo "debootstrap took $((SECONDS - started)) s"
    fi
    flock -u 8
    remove_root || fail "cannot clear $ROOT"
    mkdir -p "$ROOT" && mount -t tmpfs -o mode=755 tmpfs "$ROOT" || fail "cannot mount a tmpfs on $ROOT"
    cp -a "$base/root/." "$ROOT/" || fail "cannot copy the minimal Debian to $ROOT"

    local uri suite
    while read -r uri suite; do
        echo "deb $uri $suite main"
    done <<<"$SOURCES" >"$ROOT/etc/apt/sources.list"
    cat /etc/resolv.conf >"$ROOT/etc/resolv.conf"
    # A system thrown away after the test need not survive a power cut: dpkg
    # leaves out its syncs, and man-db the rebuilding of its index after
    # every install. Neither changes what is installed.
    echo force-unsafe-io >"$ROOT/etc/dpkg/dpkg.cfg.d/zardavi-test-unsafe-io"
    echo "man-db man-db/auto-update boolean false" | in_root debconf-set-selections ||
        fail "cannot tell man-db in $ROOT to leave its index alone"
    mount -t proc proc "$ROOT/proc" && mount -t tmpfs tmpfs "$ROOT/dev/shm" ||
        fail "cannot mount /proc and /dev/shm in $ROOT"
    find "$CACHE/archives" -maxdepth 1 -name '*.deb' -exec cp -t "$ROOT/var/cache/apt/archives/" {} + ||
        fail "cannot copy the kept packages to $ROOT"
}

# Keeps the packages apt fetched in the new system for the next run.
keep_downloads() {
    flock 8
    find "$ROOT/var/cache/apt/archives" -maxdepth 1 -name '*.deb' ! -name 'zardavi_*' \
        -exec cp -n -t "$CACHE/archives/" {} +
    flock -u 8
}
