#!/bin/bash
# Builds the Debian packages the Debian way, with dpkg-buildpackage, from a
# copy of the source tree, and puts the .deb files, .changes and .buildinfo
# alone in a fresh directory. The tests are not built inside (nocheck): the
# project's own test run has them already.
#   build_package.sh SOURCE-DIR BUILD-DIR-TO-LEAVE-OUT COPY-DIR OUTPUT-DIR
# The copy is always made at COPY-DIR, so that a second build of the same
# sources sees the same paths (and, with ccache, compiles little).
set -euo pipefail
src=$(realpath "$1") leave_out=$2 copy=$(realpath -m "$3") out=$(realpath -m "$4")
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
tree=$copy/zardavi-${version%-*}
rm -rf "$copy" "$out"
mkdir -p "$out"
. "$(dirname "$0")/sources.sh"
copy_sources "$src" "$leave_out" "$tree"

started=$SECONDS
(cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage -us -uc -b -Pnocheck) \
    >"$copy/build.log" 2>&1 || fail "dpkg-buildpackage failed: $(tail -n 40 "$copy/build.log")"
echo "dpkg-buildpackage took $((SECONDS - started)) s"
mv "$copy"/*.deb "$copy"/*.changes "$copy"/*.buildinfo "$out"/
ls "$out"
