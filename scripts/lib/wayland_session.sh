# Sourced first thing by a script that runs the game on a Wayland compositor
# of its own (a test or the benchmark), whose first argument is the game
# binary. sway refuses to run as root, so as root the script runs again as
# an unprivileged system user made for this run alone, in a clean
# environment and a work folder of its own: a home, a runtime folder, and
# copies of the game binary, the Wayland and window tests' scripts and the
# script's own folder, so that neither the build tree nor the clone needs to
# be readable by that user.
# Run by anyone else, it runs again as them, in the same kind of folder. The
# second run's status is the script's.
#
# As root, the second run has a process namespace of its own, with its own
# /proc: whatever it starts ends with it, and it sees and reaches no other
# process. Once that second run ends, however it ends, every process whose
# environment names this run's runtime folder is stopped by its id (run by
# anyone else, that is how its processes are known), the user removed with
# what it left, and the work folder removed. No process is ever stopped for
# the user it runs as. A run killed outright (kill -9) cannot do that: the
# next run as root removes the user it left once nothing runs as it, and
# says so.
#
# With ZARDAVI_SESSION_KWIN set, the second run as root sees a copy of
# kwin_wayland without its file capability at its own path (see below).
#
# In the second run, sourcing this sets WORK (the user's folder), GAME (the
# binary's copy), HERE (the copied script's own folder) and LIB (the copied
# scripts/lib).

set -u

if [ -n "${ZARDAVI_WAYLAND_SESSION:-}" ]; then
    SESSION=$ZARDAVI_WAYLAND_SESSION
    WORK=$SESSION/user
    GAME=$SESSION/zardavi
    HERE=$(cd "$(dirname "$0")" && pwd)
    LIB=$SESSION/scripts/lib
    return 0
fi

session_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -x "${1:-}" ] || session_fail "no game binary given (got '${1:-}')"

# The user's name ends in the number of the run's process (see own_users.sh).
WAYLAND_USER_PREFIX=zardavi-wl-
WAYLAND_USER=$WAYLAND_USER_PREFIX$$

# session_remove_user NAME: once nothing runs as NAME, removes the XWayland
# files and the work folder it left, then the user and its group.
session_remove_user() {
    local folder
    own_user_wait_idle "$1"
    session_stale_x "$1"
    for folder in /tmp/zardavi-wayland.*; do
        [ "$(stat -c %U "$folder/user" 2>/dev/null)" != "$1" ] || rm -rf "$folder"
    done
    own_user_remove "$1"
}

# Users left by runs killed outright, whose processes are gone.
session_stale_users() {
    local name
    for name in $(own_users_left "$WAYLAND_USER_PREFIX"); do
        session_remove_user "$name" && echo "removed the user $name, left by a Wayland run that was killed"
    done
}

# The system user the compositor and the game run as, this run's own.
session_user() {
    session_stale_users
    # One left by an earlier run of a process of the same number.
    ! id -u "$WAYLAND_USER" >/dev/null 2>&1 || session_remove_user "$WAYLAND_USER"
    own_user_make "$WAYLAND_USER" || session_fail "cannot make the user $WAYLAND_USER"
    USER_MADE=1
}

# Every process this run started and left behind: found by the runtime
# folder in its environment, which no other process names, and stopped by
# its id.
session_leftovers() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$SESSION/user/run" && echo "$pid"
    done
}

# session_stale_x NAME: XWayland's lock and socket, left behind when the
# compositor was killed outright: NAME's, whose compositor is gone.
session_stale_x() {
    local lock display
    for lock in /tmp/.X[0-9]*-lock; do
        [ "$(stat -c %U "$lock" 2>/dev/null)" = "$1" ] || continue
        kill -0 "$(tr -d ' \n' <"$lock")" 2>/dev/null && continue
        display=${lock#/tmp/.X}
        display=${display%-lock}
        rm -f "$lock" "/tmp/.X11-unix/X$display"
    done
}

session_cleanup() {
    local pid
    if [ -n "$SESSION_PID" ] && kill -0 "$SESSION_PID" 2>/dev/null; then
        # unshare passes no signal on, and its death takes its namespace with
        # it (--kill-child): every process there ends at once.
        if [ -n "$USER_MADE" ]; then
            kill -KILL "$SESSION_PID" 2>/dev/null
        else
            kill "$SESSION_PID" 2>/dev/null
        fi
        wait "$SESSION_PID" 2>/dev/null || true
    fi
    for pid in $(session_leftovers); do
        kill -KILL "$pid" 2>/dev/null || true
    done
    [ -z "$USER_MADE" ] || session_remove_user "$WAYLAND_USER"
    rm -rf "$SESSION"
}

SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$SOURCE/scripts/lib/waits.sh"
. "$SOURCE/scripts/lib/own_users.sh"

SESSION_PID=""
USER_MADE=""
SESSION=$(mktemp -d /tmp/zardavi-wayland.XXXXXX)
trap session_cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

SCRIPT=$(realpath --relative-to="$SOURCE" "$0")
FOLDER=$(dirname "$SCRIPT")
mkdir -p "$SESSION/tests" "$SESSION/scripts" "$SESSION/user/run" "$SESSION/$(dirname "$FOLDER")"
cp -r "$SOURCE/scripts/lib" "$SESSION/scripts/"
cp -r "$SOURCE/tests/window" "$SESSION/tests/"
# The script's own folder, for what it sources beside it.
[ -d "$SESSION/$FOLDER" ] || cp -r "$SOURCE/$FOLDER" "$SESSION/$FOLDER"
cp "$1" "$SESSION/zardavi"
chmod -R a+rX "$SESSION"
chmod 700 "$SESSION/user/run"

ENVIRONMENT=(PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME="$SESSION/user"
    XDG_RUNTIME_DIR="$SESSION/user/run" ZARDAVI_WAYLAND_SESSION="$SESSION")
shift
if [ "$(id -u)" = 0 ]; then
    session_user
    chown -R "$WAYLAND_USER:" "$SESSION/user"
    # XWayland makes its sockets here, and only root could make the folder.
    [ -d /tmp/.X11-unix ] || install -d -m 1777 /tmp/.X11-unix
    # Debian's kwin_wayland carries a file capability (cap_sys_resource);
    # where the capability bounding set lacks it, as in many containers, the
    # kernel refuses to run it, and KWin runs only from its own path. A run
    # that asks for KWin (ZARDAVI_SESSION_KWIN) sees a copy without the
    # capability at that path, in a mount namespace of its own.
    # (Only the benchmark asks, which installs KWin.)
    kwin=/usr/bin/kwin_wayland
    own_processes=(unshare --mount --pid --fork --kill-child --mount-proc)
    if [ -n "${ZARDAVI_SESSION_KWIN:-}" ] && [ -x "$kwin" ]; then
        cp "$kwin" "$SESSION/kwin_wayland"
        "${own_processes[@]}" sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh "$SESSION/kwin_wayland" "$kwin" \
            runuser -u "$WAYLAND_USER" -- env -i "${ENVIRONMENT[@]}" bash "$SESSION/$SCRIPT" "$SESSION/zardavi" "$@" &
    else
        "${own_processes[@]}" \
            runuser -u "$WAYLAND_USER" -- env -i "${ENVIRONMENT[@]}" bash "$SESSION/$SCRIPT" "$SESSION/zardavi" "$@" &
    fi
else
    env -i "${ENVIRONMENT[@]}" bash "$SESSION/$SCRIPT" "$SESSION/zardavi" "$@" &
fi
SESSION_PID=$!
wait "$SESSION_PID" && status=0 || status=$?
SESSION_PID=""
exit "$status"
