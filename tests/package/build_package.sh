#!/bin/bash
# Builds the Debian packages with dpkg-buildpackage as Debian's build
# machines do: the tests on (debian/rules runs those labelled unit), no
# network, an unprivileged user with no home, nothing of the caller's
# environment. The .deb files, .changes and .buildinfo are put alone in a
# fresh directory.
#   build_package.sh SOURCE-DIR BUILD-DIR-TO-LEAVE-OUT COPY-DIR OUTPUT-DIR
# With nocheck in the caller's DEB_BUILD_OPTIONS, as Debian has it, the build
# makes the game alone, without the tests.
# The sources are copied to one place per COPY-DIR, so that a second build of
# the same sources sees the same paths. That place is under /tmp, which the
# build user can reach wherever the source tree is (/root's is closed to it).
# As root the build runs as a system user made for this build alone
# (zardavi-build- and the number of this script's process, with an id of its
# own; see scripts/lib/own_users.sh), removed after it; anyone else builds as
# themselves, in a user namespace of their own. Either way the build has no
# network and a process namespace of its own, which ends with it.
set -euo pipefail
options="parallel=2"
profiles=()
case " ${DEB_BUILD_OPTIONS:-} " in
    *" nocheck "*) options="nocheck $options" profiles=(-Pnocheck) ;;
esac
src=$(realpath "$1") leave_out=$2 logs=$(realpath -m "$3") out=$(realpath -m "$4")
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
copy=/tmp/zardavi-package.$(echo "$logs" | md5sum | cut -c1-8)
tree=$copy/zardavi-${version%-*}
rm -rf "$copy" "$logs" "$out"
mkdir -p "$logs" "$out"
. "$(dirname "$0")/sources.sh"
copy_sources "$src" "$leave_out" "$tree"

# The environment of a build machine: a bare PATH, a home that does not
# exist, only the build's own options.
BUILD_ENV=(PATH=/usr/local/bin:/usr/bin:/bin HOME=/nonexistent LANG=C.UTF-8 "DEB_BUILD_OPTIONS=$options")
# Stopped or not, the script ends only once the build it started has: it
# waits for that process (unshare passes no signal on, and its death takes
# its namespace with it). The build's copy goes with it, failed or not.
builder=""
finish_build() {
    if [ -n "$builder" ]; then
        kill -KILL "$builder" 2>/dev/null
        wait "$builder" 2>/dev/null || true
    fi
    rm -rf "$copy"
}
trap finish_build EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
# Whatever the build starts (a compiler server, a test's child) ends with
# it: the end of the namespace's first process takes the rest.
own_processes=(--net --pid --fork --kill-child --mount-proc)
if [ "$(id -u)" = 0 ]; then
    . "$(dirname "$0")/../../scripts/lib/waits.sh"
    . "$(dirname "$0")/../../scripts/lib/own_users.sh"
    for left in $(own_users_left zardavi-build-); do
        own_user_remove "$left" && echo "removed the user $left, left by a package build that was killed"
    done
    user=zardavi-build-$$
    own_user_make "$user" || fail "cannot make the build user $user"
    trap 'finish_build; own_user_remove "$user"' EXIT
    chown -R "$user:" "$copy"
    as_builder=(unshare "${own_processes[@]}" runuser -u "$user" --)
else
    as_builder=(unshare --user --map-current-user "${own_processes[@]}")
fi
started=$SECONDS
(cd "$tree" && exec "${as_builder[@]}" env -i "${BUILD_ENV[@]}" dpkg-buildpackage -us -uc -b "${profiles[@]}") \
    >"$logs/build.log" 2>&1 &
builder=$!
status=0
wait "$builder" || status=$?
builder=""
[ "$status" = 0 ] || fail "dpkg-buildpackage ($options) failed: $(tail -n 40 "$logs/build.log")"
# The build machine's proof that nothing was reached over the network or as
# root is the build itself; that the tests ran is in its log.
if [ -z "${profiles[*]}" ]; then
    grep -Eq '^[0-9]+% tests passed, 0 tests failed out of [1-9]' "$logs/build.log" ||
        fail "dpkg-buildpackage ran no tests: $(grep -E 'ctest|tests passed' "$logs/build.log" | tail -n 5)"
fi
echo "dpkg-buildpackage ($options) took $((SECONDS - started)) s"
mv "$copy"/*.deb "$copy"/*.changes "$copy"/*.buildinfo "$out"/
# Owned by whoever asked for them, not by a user about to be removed.
chown "$(id -u):$(id -g)" "$out"/*
rm -rf "$copy"
ls "$out"
