#!/bin/bash
# The quick local package, made by CPack from the developer's build, installs
# the same files as the Debian package dpkg-buildpackage makes: the same paths
# and modes, the same bytes in every file but the program (built with other
# flags), the same description; only its version lacks a Debian revision.
#   cpack_same_files_test.sh CPACK BUILD-DIR DPKG-PACKAGE-DIR CHANGELOG
set -euo pipefail
cpack=$1 build=$2 debian_debs=$3 changelog=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
WORK=$(mktemp -d /tmp/zardavi-cpack.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$changelog" -S Timestamp) \
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$WORK/cpack" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 20 "$WORK/cpack.log")"
cpack_deb=$(ls "$WORK"/cpack/zardavi_*.deb)
debian_deb=$(ls "$debian_debs"/zardavi_*.deb)

version=$(dpkg-parsechangelog -l "$changelog" -S Version)
[ "$(dpkg-deb -f "$cpack_deb" Version)" = "${version%-*}" ] ||
    fail "CPack's package is version $(dpkg-deb -f "$cpack_deb" Version), not the upstream ${version%-*}"
[ "$(dpkg-deb -f "$debian_deb" Version)" = "$version" ] ||
    fail "dpkg-buildpackage's package is version $(dpkg-deb -f "$debian_deb" Version), not $version"
for name in Package Section Priority Architecture Homepage Maintainer Description; do
    [ "$(dpkg-deb -f "$cpack_deb" "$name")" = "$(dpkg-deb -f "$debian_deb" "$name")" ] ||
        fail "$name differs: CPack '$(dpkg-deb -f "$cpack_deb" "$name")', Debian '$(dpkg-deb -f "$debian_deb" "$name")'"
done

dpkg-deb -x "$cpack_deb" "$WORK/a"
dpkg-deb -x "$debian_deb" "$WORK/b"
# Lintian's overrides speak to Debian's checker of the Debian package only.
rm -r "$WORK/b/usr/share/lintian"
listing() { (cd "$1" && find . -mindepth 1 ! -path ./usr/share/lintian -printf '%M %p\n' | sort -k2); }
diff <(listing "$WORK/a") <(listing "$WORK/b") >"$WORK/list.diff" ||
    fail "the packages' files differ ('<' CPack, '>' Debian):
$(cat "$WORK/list.diff")"
while read -r path; do
    case "$path" in
        ./usr/games/zardavi)
            for root in a b; do
                readelf -h "$WORK/$root/$path" 2>/dev/null | grep -q 'Type: *DYN' ||
                    fail "$root: $path is no position-independent program"
            done ;;
        *) cmp -s "$WORK/a/$path" "$WORK/b/$path" || fail "$path differs between the CPack and the Debian package" ;;
    esac
done < <(cd "$WORK/a" && find . -type f)
echo "ok: CPack's package installs the files of the Debian package"
