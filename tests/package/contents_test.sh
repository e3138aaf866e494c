#!/bin/bash
# What the package holds and says about itself, checked with Debian's own
# tools on the files as they would be installed.
#   contents_test.sh PACKAGE-DIR
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

debs=("$1"/zardavi_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one zardavi_*.deb in $1, found: ${debs[*]}"
deb=${debs[0]}
WORK=$(mktemp -d /tmp/zardavi-contents.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
dpkg-deb -x "$deb" "$WORK/root"
root=$WORK/root

field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = zardavi ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)', not games"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"

# dpkg-shlibdeps has named the libraries the game links; a -dev package is
# never needed to play.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for package in libqt6widgets6 libjpeg62-turbo libpng16-16 libc6; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
if grep -q -- '-dev$' <<<"$depends"; then
    fail "Depends names a development package: $(field Depends)"
fi

# Exactly these files: nothing of the tests or the benchmarks, and every icon.
expected=$(
    printf '%s\n' /usr/games/zardavi \
        /usr/share/applications/zardavi.desktop \
        /usr/share/doc/zardavi/changelog.Debian.gz \
        /usr/share/doc/zardavi/copyright \
        /usr/share/man/man6/zardavi.6.gz \
        /usr/share/metainfo/org.example.zardavi.metainfo.xml
    for size in 16 22 24 32 48 64 72 96 128 256; do
        echo "/usr/share/icons/hicolor/${size}x${size}/apps/zardavi.png"
    done
)
actual=$(cd "$root" && find . ! -type d | sed 's|^\.||')
if ! diff <(sort <<<"$expected") <(sort <<<"$actual") >"$WORK/files.diff"; then
    fail "the package's files differ from the expected ('<' missing, '>' extra):
$(cat "$WORK/files.diff")"
fi
for size in 16 22 24 32 48 64 72 96 128 256; do
    got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/zardavi.png")
    [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done

# Debian's package checker. The package is not uploaded to Debian, so there
# is no bug report of its upload for the changelog to close.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb" ||
    fail "lintian found errors or warnings"

zcat "$root/usr/share/doc/zardavi/changelog.Debian.gz" >"$WORK/changelog"
changelog_version=$(dpkg-parsechangelog -l "$WORK/changelog" -S Version)
[ "$changelog_version" = "$(field Version)" ] ||
    fail "the changelog's newest entry is $changelog_version, the package is $(field Version)"

desktop=$root/usr/share/applications/zardavi.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = /usr/games/zardavi ] || fail "the desktop entry starts '$exec_line', not /usr/games/zardavi"

appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli rejects the AppStream data"

zcat "$root/usr/share/man/man6/zardavi.6.gz" >"$WORK/zardavi.6"
groff_out=$(groff -man -Tutf8 -ww -z "$WORK/zardavi.6" 2>&1)
[ -z "$groff_out" ] || fail "groff warns about the manual page: $groff_out"
mandoc_out=$(mandoc -Tlint -W warning "$WORK/zardavi.6" 2>&1) || fail "mandoc warns about the manual page: $mandoc_out"
whatis=$(lexgrog "$WORK/zardavi.6") || fail "lexgrog finds no NAME line in the manual page"
grep -q ': "zardavi - .' <<<"$whatis" || fail "the manual page's NAME line reads $whatis"

echo "ok: package contents ($(basename "$deb"))"
