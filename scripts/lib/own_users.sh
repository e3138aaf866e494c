# Users a test makes for one run and removes after it (sourced after
# waits.sh). Each has a name ending in the number of its run's process, so
# that a user whose run is gone is one left behind, and an id of its own:
# never the first free one, which a chroot's user database hands out though
# this machine may run a service under that very number. The id is drawn
# from far above every range Debian, systemd and the user namespaces give
# out, and taken only where no user or group has it.
#
# Nothing here looks for or stops a process: a run knows the processes it
# started by their ids and waits for them (what runs as the user runs in a
# process namespace of its own, which ends with its first process) before
# it removes the user; userdel itself refuses a user that something still
# runs as.

# 1 900 000 000 and the hundred million after: above the containers' range
# of systemd (up to 1 879 048 191) and the subordinate ids useradd hands out
# (up to 600 100 000), below 2^31, which some programs read as negative.
# Nothing gives out an id there but a user or group entry, so a process can
# run under one only as a user of the databases: an id no entry has is one
# no process has, and needs no look at the processes.
OWN_USER_FIRST_ID=1900000000
OWN_USER_IDS=100000000

own_id_free() { ! getent passwd "$1" >/dev/null && ! getent group "$1" >/dev/null; }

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

# One try at removing NAME and its group; OWN_USER_REFUSAL keeps why the
# last one failed. userdel refuses while something runs as NAME (and, like
# groupdel, while another run holds the user database).
own_user_delete() {
    if id -u "$1" >/dev/null 2>&1; then
        OWN_USER_REFUSAL=$(userdel "$1" 2>&1) || return 1
    fi
    if getent group "$1" >/dev/null; then
        OWN_USER_REFUSAL=$(groupdel "$1" 2>&1) || return 1
    fi
    ! id -u "$1" >/dev/null 2>&1 && ! getent group "$1" >/dev/null
}

# own_user_remove NAME: removes NAME and its group. Where userdel still
# refuses after 30 s, says why in one line and leaves them in place.
own_user_remove() {
    OWN_USER_REFUSAL=""
    wait_until 30 own_user_delete "$1" && return 0
    local why=${OWN_USER_REFUSAL:-it is still there}
    echo "FAIL: the user $1 is left in place: ${why//$'\n'/ }" >&2
    return 1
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
