#!/bin/bash
# `cmake --install` puts the files under the destination only: the menu
# entry, written at install time, starts the game from where the prefix puts
# it, and nothing in the build tree is written or changed (but CMake's own
# install_manifest.txt). The tests' own directories are left out of the look
# at the build tree, since other tests write there meanwhile.
#   install_test.sh BUILD-DIR
set -euo pipefail
build=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
WORK=$(mktemp -d /tmp/zardavi-install.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

# prefix | where the menu entry says the game is
while IFS='|' read -r prefix exec; do
    touch "$WORK/before"
    rm -rf "$WORK/dest"
    DESTDIR=$WORK/dest cmake --install "$build" --prefix "$prefix" >"$WORK/install.log" 2>&1 ||
        fail "cmake --install --prefix $prefix failed: $(tail -n 20 "$WORK/install.log")"
    written=$(find "$build" \( -path "$build/tests" -o -path "$build/Testing" \) -prune -o \
        -newer "$WORK/before" ! -type d ! -name install_manifest.txt -print)
    [ -z "$written" ] || fail "installing with prefix $prefix wrote into the build tree: $written"
    desktop=$WORK/dest$prefix/share/applications/io.github.zardavi.Zardavi.desktop
    [ -f "$desktop" ] || fail "no menu entry at $desktop: $(cd "$WORK/dest" && find . -name '*.desktop')"
    # The game by its full path, given the file a file manager opens with it.
    [ "$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$desktop")" = "$exec %f" ] ||
        fail "with prefix $prefix the menu entry starts '$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$desktop")', not $exec %f"
    [ -x "$WORK/dest$exec" ] || fail "with prefix $prefix there is no program at $exec"
    grep -qx "$exec" "$build/install_manifest.txt" &&
        grep -qx "${desktop#"$WORK/dest"}" "$build/install_manifest.txt" ||
        fail "install_manifest.txt does not list what was installed"
done <<'CASES'
/usr|/usr/games/zardavi
/opt/zardavi|/opt/zardavi/games/zardavi
CASES
echo "ok: cmake --install writes only to its destination"
