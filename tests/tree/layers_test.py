#!/usr/bin/env python3
"""The game's floors, read from the includes of its sources: each folder is
one floor, and its files include only their own folder and the floors its
row of the table in docs/architecture.md says it sees; the Qt-free floors
include nothing of Qt, SDL or the sound server. The link keeps most wrong
calls out (each folder's targets link only what lies below them); this sees
the ones a header alone would let through, an include up a floor or one
sideways to a floor the table leaves out, and a folder of sources the
table has no row for.

    layers_test.py SOURCE-TREE
"""

import pathlib
import re
import sys
import tempfile

TABLE = "docs/architecture.md"
# A row of the floors' table: | `folder/` | targets | what it holds | sees |
ROW = re.compile(r"^\|\s*`([a-z]+)/`\s*\|(.*)\|([^|]*)\|\s*$")
FOLDER = re.compile(r"`([a-z]+)/`")
# The top floor's row says so rather than naming every floor under it.
EVERYTHING = "everything below"

# Plain C++: no window system, no sound server, no SDL. The sound and the
# pad have their plain C++ rules beside the Qt side of their folders.
QT_FREE = {"text", "scene", "time", "files", "settings", "game", "session", "records", "web"}
QT_FREE_FILES = {"sound/Mixer.h", "sound/Mixer.cpp", "pad/PadControls.h", "pad/PadControls.cpp",
                 "pad/PadDevices.h", "pad/PadDevices.cpp", "pad/PlayersPadButtons.h",
                 "pad/PlayersPadButtons.cpp"}
FOREIGN = re.compile(r"#include\s*<(Q[A-Za-z]*|SDL[^>]*|pulse/[^>]*|xcb/[^>]*|wayland-[^>]*)>")
LOCAL = re.compile(r'#include\s*"([a-z]+/[A-Za-z0-9_./]+)"')
# Folders of the tree that are no floor of the game.
NOT_FLOORS = {"assets", "bench", "build", "cmake", "debian", "docs", "i18n", "packaging", "scripts", "tests",
              "tools"}


def floors(tree):
    """folder -> the floors it may include, its own among them, from the table."""
    sees = {}
    for line in (tree / TABLE).read_text(encoding="utf-8").splitlines():
        row = ROW.match(line)
        if not row:
            continue
        folder, seen = row.group(1), row.group(3)
        if folder in sees:
            raise SystemExit(f"{TABLE}: two rows for {folder}/")
        below = set(sees) if EVERYTHING in seen else set(FOLDER.findall(seen))
        unknown = below - set(sees)
        if unknown:
            raise SystemExit(f"{TABLE}: {folder}/ sees {sorted(unknown)}, which no row above it holds")
        sees[folder] = below | {folder}
    if not sees:
        raise SystemExit(f"{TABLE}: no table of the floors")
    return sees


def sources(tree, folder):
    return sorted(p for p in (tree / folder).glob("*") if p.suffix in (".h", ".cpp"))


def problems(tree, qt_free=frozenset(QT_FREE)):
    sees = floors(tree)
    found = []
    for folder in sorted(p.name for p in tree.iterdir() if p.is_dir() and not p.name.startswith(".")):
        if folder not in sees and folder not in NOT_FLOORS and sources(tree, folder):
            found.append(f"{folder}/ holds sources but has no row in {TABLE}")
    for folder in sees:
        for source in sources(tree, folder):
            path = source.relative_to(tree).as_posix()
            text = source.read_text(encoding="utf-8")
            for included in LOCAL.findall(text):
                floor = included.split("/", 1)[0]
                if floor not in sees[folder]:
                    found.append(f"{path} ({folder}/) includes {included}, which {folder}/ does not see")
            if folder in qt_free or path in QT_FREE_FILES:
                for foreign in FOREIGN.findall(text):
                    found.append(f"{path} is plain C++ but includes <{foreign}>")
    return found


def self_test():
    """The reading itself: in a small tree, an include up a floor, one
    sideways, Qt in a plain floor and a folder without a row are each seen."""
    assert LOCAL.findall('#include "session/GameSession.h"') == ["session/GameSession.h"]
    assert FOREIGN.findall("#include <QString>") == ["QString"]
    with tempfile.TemporaryDirectory() as scratch:
        tree = pathlib.Path(scratch)
        (tree / "docs").mkdir()
        (tree / TABLE).write_text("| Folder | Target | What | Sees |\n|---|---|---|---|\n"
                                  "| `low/` | `l` | below | nothing |\n"
                                  "| `left/` | `a` | beside | `low/` |\n"
                                  "| `right/` | `b` | beside | `low/` |\n"
                                  "| `top/` | `t` | above | everything below |\n")
        files = {"low/Up.h": '#include "top/Top.h"\n', "left/Side.cpp": '#include "right/B.h"\n#include "low/L.h"\n',
                 "right/B.h": "#include <QWidget>\n", "top/Top.h": '#include "left/A.h"\n#include "right/B.h"\n',
                 "stray/S.h": ""}
        for name, text in files.items():
            (tree / name).parent.mkdir(exist_ok=True)
            (tree / name).write_text(text)
        found = problems(tree)
        assert found == ["stray/ holds sources but has no row in docs/architecture.md",
                         "low/Up.h (low/) includes top/Top.h, which low/ does not see",
                         "left/Side.cpp (left/) includes right/B.h, which left/ does not see"], found
        assert "right/B.h is plain C++ but includes <QWidget>" in problems(tree, qt_free={"right"})


def main():
    self_test()
    found = problems(pathlib.Path(sys.argv[1]))
    for line in found:
        print(line)
    print(f"{len(found)} includes across the floors")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
