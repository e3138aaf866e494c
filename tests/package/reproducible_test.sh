#!/bin/bash
# The same sources make the same packages: a second dpkg-buildpackage of the
# tree gives .deb files identical, byte for byte, to the first one's. (The
# second build runs in the same place as the first, so it checks what the
# packaging adds, the dates and the order of files above all.) The second
# build leaves out the tests (nocheck): what is shipped is compiled the same
# either way, and the first build has run them.
#   reproducible_test.sh FIRST-PACKAGE-DIR -- BUILD-PACKAGE-ARGUMENTS...
set -euo pipefail
first=$1
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }

second=${!#}
DEB_BUILD_OPTIONS=nocheck bash "$(dirname "$0")/build_package.sh" "$@" >/dev/null
found=0
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    [ -f "$second/$name" ] || fail "the second build made no $name"
    if ! cmp -s "$deb" "$second/$name"; then
        diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$second/$name") >&2 || true
        fail "$name differs between two builds of the same sources"
    fi
    found=$((found + 1))
done
[ "$found" -ge 2 ] || fail "expected the game's and its -dbgsym package in $first"
[ "$(ls "$second"/*.deb | wc -l)" = "$found" ] || fail "the second build made other packages: $(ls "$second")"
echo "ok: $found packages identical in two builds"
