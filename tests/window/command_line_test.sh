#!/bin/bash
# The built game's answers to its command line, with no display at all: help
# and version on standard output with status 0, a refusal in one line with
# status 2; and each manual page, English and Hungarian, lists the options
# the help lists.
#   command_line_test.sh GAME-BINARY VERSION MANUAL-PAGE-SOURCE...
set -u
GAME=$1 VERSION=$2
shift 2
MANPAGES=("$@")
fail() { echo "FAIL: $*" >&2; exit 1; }

run() {
    OUT=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$GAME" "$@" 2>"$ERRFILE")
    STATUS=$?
    ERR=$(cat "$ERRFILE")
}
ERRFILE=$(mktemp)
BAD=$(mktemp -d)
trap 'rm -rf "$ERRFILE" "$BAD"' EXIT
# Replays that cannot be watched: refused before any display is looked for.
printf 'zardavi-replay 9\n' >"$BAD/newer.zardavi-replay"
printf 'zardavi-replay 1\ngame 1.0.0\n' >"$BAD/cut.zardavi-replay"
mkfifo "$BAD/fifo.zardavi-replay"

# The refusals a watched replay can meet say the file and what is wrong, in
# the player's language, without a display (none is set here).
# arguments | status | what standard output holds | what standard error holds
while IFS='|' read -r arguments status out err; do
    read -ra args <<<"$arguments"
    run "${args[@]}"
    [ "$STATUS" = "$status" ] || fail "zardavi $arguments: status $STATUS, not $status (stderr: $ERR)"
    case "$OUT" in $out) ;; *) fail "zardavi $arguments: standard output is '$OUT'" ;; esac
    case "$ERR" in $err) ;; *) fail "zardavi $arguments: standard error is '$ERR'" ;; esac
    if [ "$status" = 2 ]; then
        [ "$(printf '%s\n' "$ERR" | wc -l)" = 1 ] || fail "zardavi $arguments: the refusal is not one line: $ERR"
    fi
done <<EOF_CASES
--help|0|Használat: zardavi *--fullscreen*--mute*|
-h|0|Használat: zardavi *|
--version|0|zardavi $VERSION|
--bogus|2||zardavi: *--bogus*
-platform|2||zardavi: *-platform*
extra|2||zardavi: extra: nincs ilyen fájl
--watch $BAD/newer.zardavi-replay|2||zardavi: $BAD/newer.zardavi-replay: 1. sor: a játék újabb változata írta*
$BAD/cut.zardavi-replay|2||zardavi: $BAD/cut.zardavi-replay: 3. sor: hiányzik a dátum
--language en extra|2||zardavi: extra: no such file
--language en --watch $BAD/newer.zardavi-replay|2||zardavi: $BAD/newer.zardavi-replay: line 1: made by a newer version*
--language en $BAD/cut.zardavi-replay|2||zardavi: $BAD/cut.zardavi-replay: line 3: expected the date
--watch $BAD/fifo.zardavi-replay|2||zardavi: $BAD/fifo.zardavi-replay: *
--watch|2||zardavi: *--watch*
EOF_CASES

# The help names the folder and the file in force, where the XDG folders
# move them.
XDG_DATA_HOME=$BAD/data XDG_CONFIG_HOME=$BAD/config run --help
case "$OUT" in *"$BAD/data/zardavi mappában"*"$BAD/config/zardavi/zardavi.conf fájlban"*) ;;
    *) fail "the help does not name the folders in force: $OUT" ;; esac
XDG_DATA_HOME=$BAD/data XDG_CONFIG_HOME=$BAD/config run --help --language en
case "$OUT" in *"replays in"$'\n'"$BAD/data/zardavi,"$'\n'"its settings in $BAD/config/zardavi/zardavi.conf."*) ;;
    *) fail "the English help does not name the folders in force: $OUT" ;; esac

# Every option of the help is in each manual page's options section, and no
# other.
run --help
help_options=$(grep -E '^ +-' <<<"$OUT" | sed 's/^ *//; s/  .*//' | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
[ -n "$help_options" ] || fail "the help lists no options: $OUT"
[ ${#MANPAGES[@]} -gt 0 ] || fail "no manual page given"
for manpage in "${MANPAGES[@]}"; do
    # The options section's name in each page's language.
    case "$manpage" in
        *.hu.6.in) section=KAPCSOLÓK ;;
        *) section=OPTIONS ;;
    esac
    grep -qx "\.SH $section" "$manpage" || fail "$manpage has no $section section"
    man_options=$(sed -n "/^\.SH $section\$/,/^\.SH /p" "$manpage" | grep -E '^\.BR? ' | sed 's/\\-/-/g' |
        grep -oE -- '--?[a-z][a-z-]*' | sort -u)
    [ "$help_options" = "$man_options" ] ||
        fail "the help and $manpage list different options: help: $(echo $help_options); manual: $(echo $man_options)"
done
echo "ok: command line"
