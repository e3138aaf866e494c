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
# The second run has a process namespace of its own, with its own /proc
# (run by anyone but root, inside a user namespace that maps them to
# themselves): whatever it starts ends with it, and it sees and reaches no
# other process. Once that second run ends, however it ends, the user is
# removed with what it left, and the work folder removed. No process is
# ever looked for or stopped for the user it runs as: the run waits for the
# one it started. A run killed outright (kill -9) cannot do that: the next
# run as root removes the user it left once userdel takes it (nothing runs
# as it any more), and says so.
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

# session_remove_user NAME: removes NAME and its group, then the XWayland
# files and the work folder its run left, known by the run's number in both
# names. userdel takes a user only once nothing runs as it, so what is left
# of its X server is stale by then.
session_remove_user() {
    local folder
    own_user_remove "$1" || return 1
    for folder in /tmp/zardavi-wayland."${1#"$WAYLAND_USER_PREFIX"}".*; do
        [ -d "$folder" ] || continue
        session_stale_x "$folder"
        # This run's own goes last, in session_cleanup.
        [ "$folder" = "$SESSION" ] || rm -rf "$folder"
    done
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

# session_stale_x FOLDER: the lock and socket of the XWayland display a
# run's sway wrote down in its work folder (start_sway's ready file), which
# a compositor killed outright leaves behind.
session_stale_x() {
    local display
    display=$(sed -n '3s/^://p' "$1/user/ready" 2>/dev/null)
    [[ "$display" =~ ^[0-9]+$ ]] || return 0
    rm -f "/tmp/.X$display-lock" "/tmp/.X11-unix/X$display"
}

session_cleanup() {
    if [ -n "$SESSION_PID" ] && kill -0 "$SESSION_PID" 2>/dev/null; then
        # unshare passes no signal on, and its death takes its namespace with
        # it (--kill-child): every process there ends at once.
        kill -KILL "$SESSION_PID" 2>/dev/null
        wait "$SESSION_PID" 2>/dev/null || true
    fi
    [ -z "$USER_MADE" ] || session_remove_user "$WAYLAND_USER"
    rm -rf "$SESSION"
}

SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$SOURCE/scripts/lib/waits.sh"
. "$SOURCE/scripts/lib/own_users.sh"

SESSION_PID=""
USER_MADE=""
# Named by the run's number, as its user is.
SESSION=$(mktemp -d "/tmp/zardavi-wayland.$$.XXXXXX")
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
# The second run's own processes: its first ends only once everything it
# started has, as the kernel ends the rest of a namespace with it.
own_processes=(unshare --mount --pid --fork --kill-child --mount-proc)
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
    if [ -n "${ZARDAVI_SESSION_KWIN:-}" ] && [ -x "$kwin" ]; then
        cp "$kwin" "$SESSION/kwin_wayland"
        "${own_processes[@]}" sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh "$SESSION/kwin_wayland" "$kwin" \
            runuser -u "$WAYLAND_USER" -- env -i "${ENVIRONMENT[@]}" bash "$SESSION/$SCRIPT" "$SESSION/zardavi" "$@" &
    else
        "${own_processes[@]}" \
            runuser -u "$WAYLAND_USER" -- env -i "${ENVIRONMENT[@]}" bash "$SESSION/$SCRIPT" "$SESSION/zardavi" "$@" &
    fi
else
    # Anyone but root makes the namespaces inside a user namespace of their
    # own, as themselves.
    own_processes=(unshare --user --map-current-user --mount --pid --fork --kill-child --mount-proc)
    why=$("${own_processes[@]}" true 2>&1) ||
        session_fail "cannot run the session in a process namespace of its own (${why//$'\n'/ }): the kernel may allow no user namespaces to anyone but root; run it as root"
    "${own_processes[@]}" env -i "${ENVIRONMENT[@]}" bash "$SESSION/$SCRIPT" "$SESSION/zardavi" "$@" &
fi
SESSION_PID=$!
wait "$SESSION_PID" && status=0 || status=$?
SESSION_PID=""
exit "$status"
