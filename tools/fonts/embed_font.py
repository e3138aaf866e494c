#!/usr/bin/python3
"""Makes the copy of a Debian font that the game embeds: only the letters a
Hungarian text can need, under a family name of the game's own.

The new name keeps the copy from being mistaken for the installed original
(which would then be read from disk instead, and differ between machines);
the licences of these fonts also ask a modified copy to carry another name.

    embed_font.py SOURCE OUTPUT FAMILY
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Basic Latin, Latin-1, Latin Extended-A (ő ű Ő Ű) and common punctuation.
KEEP = list(range(0x20, 0x7F)) + list(range(0xA0, 0x180)) + list(range(0x2010, 0x2028)) + [0x20AC]


def main(source, output, family):
    font = TTFont(source, recalcTimestamp=False)
    options = subset.Options()
    options.layout_features = ["kern", "liga", "mark", "mkmk"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.notdef_outline = True
    options.recalc_timestamp = False
    options.drop_tables += ["FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=KEEP)
    subsetter.subset(font)

    names = {
        1: family,
        2: "Regular",
        3: f"{family}; made for Zardavi",
        4: family,
        6: family.replace(" ", "") + "-Regular",
    }
    table = font["name"]
    for record in list(table.names):
        if record.nameID in (1, 2, 3, 4, 6, 16, 17, 21, 22):
            table.removeNames(nameID=record.nameID)
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)
    font.save(output, reorderTables=False)


if __name__ == "__main__":
    main(*sys.argv[1:4])
