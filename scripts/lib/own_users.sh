# Users a test makes for one run and removes after it (sourced after
# waits.sh). Each has a name ending in the number of its run's process, so
# that a user whose run is gone is one left behind, and an id of its own:
# never the first free one, which a chroot's user database hands out though
# this machine may run a service under that very number. The id is drawn
# from far above every range Debian, systemd and the user namespaces give
# out, and taken only where no user, group or process has it.
#
# Nothing here stops a process: a user is removed only once nothing runs as
# it, its run having stopped what it started, by their ids.

# 1 900 000 000 and the hundred million after: above the containers' range
# of systemd (up to 1 879 048 191), below 2^31, which some programs read as
# negative.
OWN_USER_FIRST_ID=1900000000
OWN_USER_IDS=100000000

# The processes running as a user id, as far as this /proc shows them.
own_user_pids() {
    stat -c '%u %n' /proc/[0-9]* 2>/dev/null | awk -v uid="$1" '$1 == uid {sub("^/proc/", "", $2); print $2}'
}

own_user_idle() { [ -z "$(own_user_pids "$1")" ]; }

own_id_free() {
    ! getent passwd "$1" >/dev/null && ! getent group "$1" >/dev/null && own_user_idle "$1"
}

# One try at NAME with a fresh id. useradd and groupadd give up while another
# run holds the user database, and two runs may draw the same id: the caller
# tries again.
own_user_try() {
    local id=$((OWN_USER_FIRST_ID + ((RANDOM << 15) | RANDOM) % OWN_USER_IDS))
    # A group of a try that lost its user.
    if getent group "$1" >/dev/null && ! id -u "$1" >/dev/null 2>&1; then
        groupdel "$1" 2>/dev/null || return 1
    fi
    own_id_free "$id" || return 1
    groupadd --system --gid "$id" "$1" 2>/dev/null || return 1
    if ! useradd --system --no-log-init --uid "$id" --gid "$id" --no-create-home --home-dir /nonexistent \
        --shell /usr/sbin/nologin "$1" 2>/dev/null; then
        groupdel "$1" 2>/dev/null
        return 1
    fi
}

# own_user_make NAME: the user NAME and its group, with an id of their own.
own_user_make() { wait_until 30 own_user_try "$1"; }

own_user_delete() {
    { ! id -u "$1" >/dev/null 2>&1 || userdel "$1" 2>/dev/null; } &&
        { ! getent group "$1" >/dev/null || groupdel "$1" 2>/dev/null; } &&
        ! id -u "$1" >/dev/null 2>&1 && ! getent group "$1" >/dev/null
}

# own_user_wait_idle NAME: whether nothing runs as NAME, or stops within 30 s.
own_user_wait_idle() {
    local uid
    uid=$(id -u "$1" 2>/dev/null) || return 0
    wait_until 30 own_user_idle "$uid"
}

# own_user_remove NAME: removes NAME and its group once nothing runs as it;
# says so and leaves them where something still does.
own_user_remove() {
    local uid
    uid=$(id -u "$1" 2>/dev/null) || uid=""
    if [ -n "$uid" ] && ! own_user_wait_idle "$1"; then
        echo "FAIL: the user $1 is left in place: processes $(own_user_pids "$uid" | tr '\n' ' ')run as it" >&2
        return 1
    fi
    wait_until 30 own_user_delete "$1" || {
        echo "FAIL: cannot remove the user $1" >&2
        return 1
    }
}

# own_process_running PID: whether it runs still; one killed but not yet
# reaped by its parent is a zombie and runs no more.
own_process_running() { awk '$1 == "State:" {exit $2 == "Z"}' "/proc/$1/status" 2>/dev/null; }

# own_users_left PREFIX: the users named PREFIX and a process number whose
# process is gone: left by runs killed outright.
own_users_left() {
    local name
    for name in $(getent passwd | awk -F: -v prefix="$1" 'index($1, prefix) == 1 {print $1}'); do
        own_process_running "${name#"$1"}" || echo "$name"
    done
}
