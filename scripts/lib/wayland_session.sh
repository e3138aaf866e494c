# Sourced first thing by a script that runs the game on a Wayland compositor
# of its own (a test or the benchmark), whose first argument is the game
# binary. sway refuses to run as root, so as root the script runs again as
# an unprivileged user of its own, in a clean environment and a work folder
# of its own: a home, a runtime folder, and copies of the game binary, the
# Wayland and window tests' scripts and the script's own folder, so that
# neither the build tree nor the clone needs to be readable by that user.
# Run by anyone else, it runs again as them, in the same kind of folder. The
# second run's status is the script's.
#
# Once that second run ends, however it ends, every process whose environment
# names this run's runtime folder is stopped and the work folder removed.
#
# In the second run, sourcing this sets WORK (the user's folder), GAME (the
# binary's copy), HERE (the copied script's own folder) and LIB (the copied
# scripts/lib).

set -u

WAYLAND_USER=zardavi-wayland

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

# The system user the compositor and the game run as; made once, kept.
session_user() {
    id -u "$WAYLAND_USER" >/dev/null 2>&1 && return 0
    # Another run may make it at the same moment.
    useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
        "$WAYLAND_USER" 2>/dev/null || id -u "$WAYLAND_USER" >/dev/null 2>&1 ||
        session_fail "cannot make the user $WAYLAND_USER"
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

# XWayland's lock and socket, left behind when the compositor was killed
# outright: the test user's whose compositor is gone.
session_stale_x() {
    local lock display
    for lock in /tmp/.X[0-9]*-lock; do
        [ "$(stat -c %U "$lock" 2>/dev/null)" = "$WAYLAND_USER" ] || continue
        kill -0 "$(tr -d ' \n' <"$lock")" 2>/dev/null && continue
        display=${lock#/tmp/.X}
        display=${display%-lock}
        rm -f "$lock" "/tmp/.X11-unix/X$display"
    done
}

session_cleanup() {
    local pid
    if [ -n "$SESSION_PID" ] && kill -0 "$SESSION_PID" 2>/dev/null; then
        kill "$SESSION_PID" 2>/dev/null
        wait "$SESSION_PID" 2>/dev/null || true
    fi
    for pid in $(session_leftovers); do
        kill -KILL "$pid" 2>/dev/null || true
    done
    [ "$(id -u)" != 0 ] || session_stale_x
    rm -rf "$SESSION"
}

SESSION_PID=""
SESSION=$(mktemp -d /tmp/zardavi-wayland.XXXXXX)
trap session_cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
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
    runuser -u "$WAYLAND_USER" -- env -i "${ENVIRONMENT[@]}" bash "$SESSION/$SCRIPT" "$SESSION/zardavi" "$@" &
else
    env -i "${ENVIRONMENT[@]}" bash "$SESSION/$SCRIPT" "$SESSION/zardavi" "$@" &
fi
SESSION_PID=$!
wait "$SESSION_PID" && status=0 || status=$?
SESSION_PID=""
exit "$status"
