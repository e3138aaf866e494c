#!/usr/bin/env python3
"""The game's translations and its code, kept together.

    translations.py update SOURCE-TREE   rewrites i18n/*.ts from the code
    translations.py check SOURCE-TREE    fails on a text the code shows that a
                                         .ts file lacks, or one not translated

Hungarian is the game's own language: its texts in the code are the source
of every translation, and i18n/zardavi_hu.ts lists them for a translator to
start from. Every other zardavi_<code>.ts must translate each of them, with
the same %1...%9 and %n the source has.
"""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The folders whose code shows texts, and how lupdate is told of the game's
# own ways of marking one: ZARDAVI_TEXT is its QT_TRANSLATE_NOOP, translated()
# its QCoreApplication::translate.
FOLDERS = ["text", "scene", "time", "files", "settings", "game", "session", "records", "sound", "pad", "screen",
           "info", "desktop", "windows", "app", "web"]
OPTIONS = ["-silent", "-locations", "none", "-no-obsolete", "-no-ui-lines", "-source-language", "hu",
           "-tr-function-alias", "QT_TRANSLATE_NOOP+=ZARDAVI_TEXT,translate+=translated",
           "-extensions", "cpp,h"]
LUPDATE = "/usr/lib/qt6/bin/lupdate"
PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")


def run_lupdate(tree, ts_files):
    for ts in ts_files:
        code = ts.stem.split("_", 1)[1]
        # Its notes on C++ it does not follow ("undeclared qualified class")
        # say nothing about the texts.
        done = subprocess.run([LUPDATE, *OPTIONS, "-target-language", code, *[str(tree / f) for f in FOLDERS],
                               "-ts", str(ts)], cwd=tree, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            sys.exit(f"lupdate failed on {ts.name}: {done.stderr.strip()}")


def messages(ts):
    """(context, source, comment) -> (translations, unfinished) of one .ts file."""
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text or ""]
            unfinished = translation.get("type") in ("unfinished", "vanished", "obsolete")
            found[key] = (forms, unfinished)
    return found


def problems(tree):
    committed = sorted((tree / "i18n").glob("zardavi_*.ts"))
    if not any(ts.name == "zardavi_hu.ts" for ts in committed):
        return ["i18n/zardavi_hu.ts is missing"]
    found = []
    with tempfile.TemporaryDirectory() as scratch:
        fresh = []
        for ts in committed:
            copy = pathlib.Path(scratch) / ts.name
            shutil.copy(ts, copy)
            fresh.append(copy)
        run_lupdate(tree, fresh)
        for ts, updated in zip(committed, fresh):
            now, then = messages(updated), messages(ts)
            for key in sorted(now.keys() - then.keys()):
                found.append(f"{ts.name}: lacks {key[0]} \"{key[1]}\" (update: tools/translations.py update)")
            for key in sorted(then.keys() - now.keys()):
                found.append(f"{ts.name}: {key[0]} \"{key[1]}\" is no longer in the code")
    for ts in committed:
        if ts.name == "zardavi_hu.ts":
            continue
        for (context, source, _), (forms, unfinished) in sorted(messages(ts).items()):
            if unfinished or not all(forms):
                found.append(f"{ts.name}: {context} \"{source}\" is not translated")
                continue
            wanted = sorted(set(PLACEHOLDER.findall(source)))
            for form in forms:
                if sorted(set(PLACEHOLDER.findall(form))) != wanted:
                    found.append(f"{ts.name}: {context} \"{source}\": \"{form}\" has other placeholders")
    return found


def self_test():
    """The reading itself: a placeholder dropped is seen."""
    assert sorted(set(PLACEHOLDER.findall("%1: %2 (%n)"))) == ["%1", "%2", "%n"]
    assert PLACEHOLDER.findall("50 %") == []


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("update", "check"):
        print(__doc__, file=sys.stderr)
        return 2
    tree = pathlib.Path(sys.argv[2]).resolve()
    if sys.argv[1] == "update":
        run_lupdate(tree, sorted((tree / "i18n").glob("zardavi_*.ts")) or [tree / "i18n" / "zardavi_hu.ts"])
        return 0
    self_test()
    found = problems(tree)
    for line in found:
        print(line)
    print(f"{len(found)} texts amiss in the translations")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
