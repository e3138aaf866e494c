#!/usr/bin/python3
"""The windows sway shows, read from `swaymsg -t get_tree` on standard input:
one line per window,

    SHELL ID X Y WIDTH HEIGHT FULLSCREEN FOCUSED NAME

SHELL is xdg_shell for a native Wayland window and xwayland for an X11 one;
ID its app_id (the desktop entry's name the desktop matches it to), or an X11
window's class; X, Y, WIDTH and HEIGHT the box sway gives the window's contents, in the
layout's logical pixels (a client may draw a window of another size there,
which only a screenshot shows); FULLSCREEN is sway's fullscreen_mode (0 or
1), FOCUSED 1 for the window with the keyboard, and NAME its title.
"""

import json
import sys


def windows(tree):
    if tree.get("pid"):
        yield tree
    for child in tree.get("nodes", []) + tree.get("floating_nodes", []):
        yield from windows(child)


def main():
    for window in windows(json.load(sys.stdin)):
        rect, contents = window["rect"], window["window_rect"]
        identity = window.get("app_id") or window.get("window_properties", {}).get("class") or "-"
        fields = [window["shell"], identity, rect["x"] + contents["x"], rect["y"] + contents["y"], contents["width"],
                  contents["height"], window["fullscreen_mode"], int(window["focused"]), window.get("name") or ""]
        print(*fields)


if __name__ == "__main__":
    main()
