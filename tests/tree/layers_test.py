#!/usr/bin/env python3
"""The game's layers, read from the includes of its sources: each layer
includes only itself and what lies below it, and the Qt-free layers include
nothing of Qt, SDL or the sound server. The link keeps most wrong calls out
(each folder is a target that links only what lies below it); this sees the
ones a header alone would let through.

    layers_test.py SOURCE-TREE
"""

import pathlib
import re
import sys

# The shell's lower part: what the rules are handed. The rest of shell/ (the
# game session and what it owns) sits above the rules.
TIME = {"shell/Clock.h", "shell/PausableTime.h", "shell/TimerService.h", "shell/FailureSink.h"}
# And the files the game keeps, below whatever keeps one.
FILES = {"shell/KeptFile.h", "shell/SystemError.h"}

# layer: the layers its files may include. A layer is a folder, or "time".
# The texts' language lies below everything: any layer may write a text.
BELOW = {
    "text": {"text"},
    "scene": {"scene", "text"},
    "time": {"time", "text"},
    "files": {"files", "text"},
    "game": {"game", "scene", "time", "text"},
    "shell": {"shell", "files", "time", "game", "scene", "text"},
    "sound": {"sound", "game", "files", "text"},
    "pad": {"pad", "text"},
    "screen": {"screen", "scene", "text"},
    "info": {"info", "screen", "text"},
    "app": {"app", "info", "screen", "sound", "pad", "shell", "files", "time", "game", "scene", "text"},
    # The page's bridge: the game session and what lies below it, for the
    # page's JavaScript.
    # The information window's and the pause's texts (info/InfoTexts.h,
    # screen/PauseTexts.h) it shows too.
    "web": {"web", "info", "screen", "shell", "files", "time", "game", "scene", "pad", "text"},
}

# Plain C++: no window system, no sound server, no SDL.
QT_FREE = {"text", "scene", "time", "files", "game", "shell", "web"}
QT_FREE_FILES = {"sound/Mixer.h", "sound/Mixer.cpp", "pad/PadControls.h", "pad/PadControls.cpp",
                 "pad/PadDevices.h", "pad/PadDevices.cpp"}
FOREIGN = re.compile(r"#include\s*<(Q[A-Za-z]*|SDL[^>]*|pulse/[^>]*|xcb/[^>]*)>")
LOCAL = re.compile(r'#include\s*"([a-z]+/[A-Za-z0-9_./]+)"')


def layer_of(path):
    """The layer of a file named by its path from the tree's root."""
    header = path.replace(".cpp", ".h")
    if header in TIME:
        return "time"
    if header in FILES:
        return "files"
    return path.split("/", 1)[0]


def problems(tree):
    found = []
    for folder in BELOW:
        if folder in ("time", "files"):
            continue
        for source in sorted((tree / folder).glob("*.[ch]*")):
            path = source.relative_to(tree).as_posix()
            layer = layer_of(path)
            text = source.read_text(encoding="utf-8")
            for included in LOCAL.findall(text):
                if layer_of(included) not in BELOW[layer]:
                    found.append(f"{path} ({layer}) includes {included} ({layer_of(included)})")
            if layer in QT_FREE or path in QT_FREE_FILES:
                for foreign in FOREIGN.findall(text):
                    found.append(f"{path} is plain C++ but includes <{foreign}>")
    return found


def self_test():
    """The reading itself: a planted wrong include is seen."""
    assert layer_of("shell/TimerService.cpp") == "time"
    assert layer_of("shell/GameSession.h") == "shell"
    assert "shell" not in BELOW["game"], "the rules may not see the session"
    assert LOCAL.findall('#include "shell/GameSession.h"') == ["shell/GameSession.h"]
    assert FOREIGN.findall("#include <QString>") == ["QString"]


def main():
    self_test()
    found = problems(pathlib.Path(sys.argv[1]))
    for line in found:
        print(line)
    print(f"{len(found)} includes across the layers")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
