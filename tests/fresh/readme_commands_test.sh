#!/bin/bash
# The README's two commands on a fresh Debian, as a new user would run them:
# a minimal Debian made by debootstrap, with nothing else installed, gets the
# committed source (git clone of HEAD) and, as root:
#  - scripts/play installs, builds and stops with the game's one line about
#    the missing display, and a failure status;
#  - scripts/test's install step, then the configuration of everything
#    again, which must find every library the tests and the benchmarks
#    build with, then one test for each kind of outside program the tests
#    call: X with a window manager, input and screenshots; a Wayland
#    compositor, its input and screenshots; valgrind; and the Debian
#    package's build dependencies. What proves the tests themselves runs on
#    this machine; here only the package lists and the build are in
#    question. (Which package a program comes from is tree.packages' to
#    check, a unit test.) The tests and benchmarks are not compiled here:
#    every library and header they use beyond the game's is one the
#    configuration looks for, so compiling them would prove no more, at the
#    cost of minutes of both cores. The game itself is built, by
#    scripts/play.
# The build and the tests run without a network, so nothing they need can
# come from anywhere but the installed packages.
# Needs root, git and the Debian mirror this machine's apt uses.
#   readme_commands_test.sh SOURCE-DIR CACHE-DIR CHROOT-DIR
set -u

. "$(dirname "$0")/debian_root.sh"
enter_private_mounts "$0" "$@"
. "$(dirname "$0")/../../scripts/lib/x11.sh"
trap 'cleanup; remove_root' EXIT

SOURCE=$1
# One test for each kind of outside program: Xvfb, openbox, xdotool, xprop,
# xwininfo and ImageMagick; sway, wtype, grim and Qt's Wayland plugin, with
# the unprivileged user the compositor needs; valgrind. The Debian package is
# not built here again: its build dependencies are checked, and debhelper
# runs once (see below). The package is built and checked with lintian and
# the rest on the machine that runs this test; which package each of those
# programs comes from is tree.packages' to check.
OUTSIDE_TESTS='^(real_window\.openbox|wayland\.play|valgrind_session)$'

commit=$(git -C "$SOURCE" rev-parse HEAD 2>&1) || fail "$SOURCE is no git checkout: $commit"
TOTAL_STARTED=$SECONDS
new_debian_root "$2" "$3"
DIR=/root/zardavi
git clone --quiet --no-checkout "$SOURCE" "$ROOT$DIR" >"$WORK/git.log" 2>&1 &&
    git -C "$ROOT$DIR" checkout --quiet --detach "$commit" >>"$WORK/git.log" 2>&1 ||
    fail "git could not put $commit of $SOURCE into the fresh Debian: $(cat "$WORK/git.log")"
echo "fresh Debian $CODENAME with $commit ready in $((SECONDS - TOTAL_STARTED)) s"

# step NAME LOG COMMAND...: runs COMMAND in the source in the fresh system,
# logging to $WORK/LOG; sets STATUS.
step() {
    local name=$1 log=$WORK/$2
    shift 2
    local started=$SECONDS
    in_root bash -c 'cd "$0" && exec "$@"' "$DIR" "$@" >"$log" 2>&1
    STATUS=$?
    keep_downloads
    echo "$name: status $STATUS after $((SECONDS - started)) s"
}

# What went wrong in a log: apt's errors (a package it cannot find or
# install), and commands the shell could not find.
causes() {
    grep -E -h '^E: |command not found|Could NOT find|Unmet build dependencies' "$1" | sort -u | head -n 10
}

# The play command: no display here, so the last line is the game's own.
step "scripts/play" play.log scripts/play
[ -x "$ROOT$DIR/build/default/zardavi" ] ||
    fail "scripts/play did not install and build the game on a fresh Debian (status $STATUS):
$(causes "$WORK/play.log")
$(tail -n 20 "$WORK/play.log")"
last=$(tail -n 1 "$WORK/play.log")
[ "$STATUS" != 0 ] && [[ "$last" == zardavi:* ]] ||
    fail "scripts/play built the game but did not end with its one line about the display and a failure (status $STATUS):
$(tail -n 5 "$WORK/play.log")"
echo "ok: scripts/play ends with: $last"

# The test command's install step, then the build and the tests, with no
# network: what they need must have come with the packages.
step "scripts/test --install-only" install.log scripts/test --install-only
[ "$STATUS" = 0 ] || fail "scripts/test --install-only failed on a fresh Debian:
$(causes "$WORK/install.log")
$(tail -n 20 "$WORK/install.log")"

# Configured again now that everything is installed (scripts/play's
# configuration already needed the tests' libraries), and the game brought
# up to date with it.
started=$SECONDS
offline_in_root bash -c 'cd "$0" && cmake --preset default && cmake --build --preset default --target zardavi -j"$(nproc)"' \
    "$DIR" >"$WORK/build.log" 2>&1 || fail "the configuration with everything installed failed on a fresh Debian:
$(causes "$WORK/build.log")
$(grep -E -h 'error|Error' "$WORK/build.log" | head -n 10)
$(tail -n 20 "$WORK/build.log")"
# The benchmarks' outside probe is built only where its library is found:
# that it is, is the proof that the benchmarks' packages are complete.
grep -q '^XCB_DAMAGE_FOUND:INTERNAL=1$' "$ROOT$DIR/build/default/CMakeCache.txt" ||
    fail "the configuration did not find xcb-damage, which the benchmarks' outside probe needs"
echo "configuration: $((SECONDS - started)) s"

# What dpkg-buildpackage needs: the build dependencies and build-essential
# installed (it refuses to start without them), and debhelper, which cleans
# the tree.
started=$SECONDS
offline_in_root bash -c 'cd "$0" && dpkg-checkbuilddeps && dpkg-buildpackage -T clean' "$DIR" \
    >"$WORK/debian.log" 2>&1 || fail "the Debian package's build dependencies or debhelper are missing on a fresh Debian:
$(tail -n 20 "$WORK/debian.log")"
echo "build dependencies and debhelper: $((SECONDS - started)) s"

started=$SECONDS
offline_in_root bash -c 'cd "$0" && ctest --preset default --no-tests=error -j"$(nproc)" -R "$1"' \
    "$DIR" "$OUTSIDE_TESTS" \
    >"$WORK/ctest.log" 2>&1
STATUS=$?
echo "tests: status $STATUS after $((SECONDS - started)) s"
grep -E '^ *[0-9]+/[0-9]+ Test' "$WORK/ctest.log"
if [ "$STATUS" != 0 ]; then
    failed=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (.*/\1/p' "$WORK/ctest.log" | tr '\n' ' ')
    fail "on a fresh Debian these tests fail: ${failed:-(see below)}
$(causes "$WORK/ctest.log")
$(grep -h '^FAIL' "$WORK/ctest.log" | head -n 10)
$(tail -n 30 "$WORK/ctest.log")"
fi
# The Wayland test's user was made and removed in the fresh system's own
# user database.
left=$(grep -E '^zardavi-' "$ROOT/etc/passwd" "$ROOT/etc/group" | cut -d: -f1,2 | tr '\n' ' ')
[ -z "$left" ] || fail "the tests left users or groups in the fresh Debian: $left"
echo "ok: the README's commands on a fresh Debian $CODENAME, in $((SECONDS - TOTAL_STARTED)) s"
