#!/bin/bash
# What the packages dpkg-buildpackage made hold and say about themselves,
# checked with Debian's own tools on the files as they would be installed;
# and the autopkgtest smoke test, run on the packaged program.
#   contents_test.sh PACKAGE-DIR SOURCE-DIR BUILD-DIR
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

debs=("$1"/zardavi_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one zardavi_*.deb in $1, found: ${debs[*]}"
deb=${debs[0]}
dir=$(realpath "$1")
src=$(realpath "$2")
build=$3
WORK=$(mktemp -d /tmp/zardavi-contents.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
dpkg-deb -x "$deb" "$WORK/root"
root=$WORK/root

field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = zardavi ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)', not games"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"

# dpkg-shlibdeps has named the libraries the game links, and the control
# file SDL, libpulse and libjpeg, which the game loads only for a gamepad,
# for its first sound and while it decodes the photograph; a -dev package is
# never needed to play.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for package in libqt6widgets6 libjpeg62-turbo libpng16-16 libc6 libsdl2-2.0-0 libpulse0; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
if grep -q -- '-dev$' <<<"$depends"; then
    fail "Depends names a development package: $(field Depends)"
fi
# Qt's Wayland plugin is what lets the game run natively on a Wayland desktop;
# without it the game still plays through XWayland, so it is recommended only.
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)', not qt6-wayland"

# The program embeds subsets of these packages' fonts, and says so.
static_built_using=$(field Static-Built-Using | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for package in fonts-dejavu fonts-liberation2 fonts-linuxlibertine; do
    grep -qx "$package" <<<"$static_built_using" || fail "Static-Built-Using lacks $package: $(field Static-Built-Using)"
done

# Exactly these files, named by the AppStream id where the desktop looks the
# game up: nothing of the tests or the benchmarks, and every icon.
id=io.github.zardavi.Zardavi
expected=$(
    printf '%s\n' /usr/games/zardavi \
        /usr/share/applications/$id.desktop \
        /usr/share/doc/zardavi/changelog.Debian.gz \
        /usr/share/doc/zardavi/copyright \
        /usr/share/lintian/overrides/zardavi \
        /usr/share/man/man6/zardavi.6.gz \
        /usr/share/man/hu/man6/zardavi.6.gz \
        /usr/share/metainfo/$id.metainfo.xml \
        /usr/share/mime/packages/$id.xml
    for size in 16 22 24 32 48 64 72 96 128 256; do
        echo "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
)
actual=$(cd "$root" && find . ! -type d | sed 's|^\.||')
if ! diff <(sort <<<"$expected") <(sort <<<"$actual") >"$WORK/files.diff"; then
    fail "the package's files differ from the expected ('<' missing, '>' extra):
$(cat "$WORK/files.diff")"
fi
for size in 16 22 24 32 48 64 72 96 128 256; do
    got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done

# Debian's package checker, at its most demanding, on everything the build
# made: every tag it still finds is either mended or explained in
# debian/zardavi.lintian-overrides.
# The source package too, made here from the tree as it stands with an
# upstream tarball of all but debian/.
. "$(dirname "$0")/sources.sh"
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
tree=$WORK/source/zardavi-${version%-*}
copy_sources "$src" "$build" "$tree"
tar -C "$WORK/source" --exclude="$(basename "$tree")/debian" -czf "$WORK/source/zardavi_${version%-*}.orig.tar.gz" "$(basename "$tree")"
(cd "$tree" && dpkg-source -b .) >"$WORK/dpkg-source.log" 2>&1 || fail "dpkg-source failed: $(cat "$WORK/dpkg-source.log")"
changes=("$dir"/zardavi_*.changes)
lintian -I -E --pedantic --fail-on error,warning,info,pedantic,experimental "${changes[0]}" "$WORK/source/zardavi_$version.dsc" ||
    fail "lintian found tags that are neither mended nor overridden"

# The shipped program is built with Debian's hardening flags. Control-flow
# protection is not among bookworm's (dpkg-buildflags has none for amd64).
hardening-check --nocfprotection "$root/usr/games/zardavi" >"$WORK/hardening" ||
    fail "hardening-check: $(cat "$WORK/hardening")"

# The debug symbols come as Debian makes them, in a -dbgsym package whose
# build id is the program's.
dbgsym=("$dir"/zardavi-dbgsym_*.deb)
[ -f "${dbgsym[0]}" ] || fail "no zardavi-dbgsym package in $dir"
build_id=$(readelf -n "$root/usr/games/zardavi" | sed -n 's/.*Build ID: //p')
[ "$(dpkg-deb -f "${dbgsym[0]}" Build-Ids)" = "$build_id" ] ||
    fail "the -dbgsym package is for build id '$(dpkg-deb -f "${dbgsym[0]}" Build-Ids)', the program has '$build_id'"

# The copyright file is machine-readable: Debian's parser takes it, and every
# licence it names has its text.
/usr/bin/python3 - "$root/usr/share/doc/zardavi/copyright" <<'PY' || fail "the copyright file is not valid DEP-5"
import sys
from debian.copyright import Copyright
with open(sys.argv[1]) as f:
    c = Copyright(f, strict=True)
texts = {p.license.synopsis for p in c.all_license_paragraphs()}
named = {p.license.synopsis for p in c.all_files_paragraphs()} | {"Bitstream-Vera", "Arev", "OFL-1.1"}
assert named <= texts, f"licences without their text: {named - texts}"
assert c.header.source, "no Source field"
PY

zcat "$root/usr/share/doc/zardavi/changelog.Debian.gz" >"$WORK/changelog"
changelog_version=$(dpkg-parsechangelog -l "$WORK/changelog" -S Version)
[ "$changelog_version" = "$(field Version)" ] ||
    fail "the changelog's newest entry is $changelog_version, the package is $(field Version)"

desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$desktop")
[ "$exec_line" = "/usr/games/zardavi %f" ] || fail "the desktop entry starts '$exec_line', not '/usr/games/zardavi %f'"
grep -qx 'MimeType=application/x-zardavi-replay;' "$desktop" || fail "the desktop entry does not open replay files"

appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli rejects the AppStream data"
# Even its pedantic hints, but one: the id keeps the capital of the game's
# name, as the reverse-DNS names of desktop entries commonly do, which
# AppStream only discourages.
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$WORK/appstream" ||
    fail "appstreamcli validate --pedantic: $(cat "$WORK/appstream")"
if grep -E '^[EWIP]: ' "$WORK/appstream" | grep -v "^P: $id:[0-9]*: cid-contains-uppercase-letter $id\$"; then
    fail "appstreamcli validate --pedantic has more to say: $(cat "$WORK/appstream")"
fi
grep -q 'release version="'"$(field Version | sed 's/-[^-]*$//')"'"' "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream data has no release of version $(field Version)"

# Each manual page, read as man reads it (preconv takes the page's own
# coding, UTF-8), without a warning from groff or mandoc, and with a NAME
# line (NÉV in Hungarian) that makes its whatis entry.
# page | what its whatis entry begins with
while IFS='|' read -r page whatis_start; do
    zcat "$root$page" >"$WORK/page.6" || fail "$page cannot be read"
    groff_out=$(groff -k -man -Tutf8 -ww -z "$WORK/page.6" 2>&1)
    [ -z "$groff_out" ] || fail "groff warns about $page: $groff_out"
    mandoc_out=$(mandoc -Tlint -W warning "$WORK/page.6" 2>&1) || fail "mandoc warns about $page: $mandoc_out"
    whatis=$(LC_ALL=C.UTF-8 lexgrog "$WORK/page.6") || fail "lexgrog finds no NAME line in $page"
    grep -qF ": \"$whatis_start" <<<"$whatis" || fail "the NAME line of $page reads $whatis"
done <<'PAGES'
/usr/share/man/man6/zardavi.6.gz|zardavi - defend
/usr/share/man/hu/man6/zardavi.6.gz|zardavi - védd meg
PAGES

# autopkgtest's smoke test, from the source tree as autopkgtest runs it, on
# the packaged program.
(cd "$src" && ZARDAVI_GAME="$root/usr/games/zardavi" debian/tests/smoke) || fail "debian/tests/smoke failed"

echo "ok: package contents ($(basename "$deb"))"
